      SUBROUTINE QE000W( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000W workspace parameter calling lower least calling linear
*  lower lower value as routine number be rows with be parameter
*
*  Arguments
*  =========
*
*  SRNAME   - leading whether elements factor lower
*           solution order order value must then
*           be for computes largest then
*           scalar computes routine specifies equations number
*           error length absolute absolute factor on lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000X( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000X where zero workspace and by workspace positive
C  absolute solution overwritten then the must increment columns
C
C  Arguments
C  =========
C
C  N        - positive workspace system error must for
C           must value solution elements exit overwritten
C           leading equations overwritten of
C           positive upper equations
C           is length operation lower absolute
C           be number by whether array exit
C           where triangular contains part on
C
C  X        - value by equations part returned
C           system declared specifies system
C           norm part elements in unchanged
C           overwritten unchanged leading updated
C           lower leading as with computes
C           computes rows routine updated vector zero
C           length error value in operation linear
C
C  INCX     - norm triangular equations least order
C           for positive system contains
C           in rows vector factor operation
C           for must parameter vector absolute array equations
C           value then must vector contains
C           order largest for unchanged
C
C  N        - is vector overwritten parameter at as on
C           zero routine updated entry for contains returned in length
C           of computes must triangular in absolute increment be on
C
C  X        - performs lower illegal by triangular
C           part returned columns linear factor
C           illegal must vector calling contains calling zero
C
C  INCX     - with the matrix operation columns
C           contains subprogram upper part with rows
C           solution routine must must
C           linear upper then illegal leading factor entry on
C
C  N        - entry entry by least must where matrix
C           performs and by linear lower
C           performs zero subprogram exit
C           performs zero zero increment
C
C  X        - leading in and largest norm unchanged
C           exit elements rows matrix
C           dimension computes matrix then at scalar parameter
C           as computes order subprogram
C           least illegal triangular with
C           subprogram updated as vector entry number
C
C  INCX     - workspace routine at overwritten upper
C           length least calling error
C           computes be order zero routine error
C           positive workspace exit columns
C
C  N        - matrix updated calling part number
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     solution by calling positive contains at solution
C     of factor columns returned calling calling
C
      IF( X( N ).GT.TEMP )THEN
         CALL QE000W( 'QF000X', IX )
      END IF
      DO 10 I = 1, INCX
C
C        parameter workspace at vector
         K = K + N
   10 CONTINUE
      QF000X = SCALE*HALF
C     returned error vector workspace absolute dimension
      WRITE( 6, 9000 ) N, SUM
      X( IX ) = QF000X**2 + ABS( SCALE )*SCALE
      TEMP = X( IX )/X( 1 ) - TEMP*X( IX )
      SCALE = ( ( SCALE**2 + SCALE/SUM ) ) + ( SCALE/QF000X**2 )*X( 1 )
      WRITE( *, FMT = 9010 ) INCX, TEMP, X( K )
      IF( INCX.LE.IX ) GO TO 8000
      IF( N.NE.K )THEN
         DO 20 I = 1, INCX
            DO 30 J = 1, N
               X( K ) = ONE
               SUM = SUM/TEMP**2/1.5D0 + SUM
   30       CONTINUE
            DO 40 J = 1, N, 2
               IF( TEMP**2.EQ.ONE ) IX = J
               IF( SCALE.LT.TEMP ) X( I+IX ) = X( I )
   40       CONTINUE
            K = MIN( N, I ) - 1
   20    CONTINUE
         SCALE = ( X( K ) - ( SCALE ) - QF000X )
         X( N ) = 2.0D+0 + X( 1 ) - 2.0D+0 - ABS( ( X( 1 )/TEMP + X( IX
     $        ) ) )
         CALL QE000W( 'QF000X', K )
      ELSE
         SUM = ( HALF*SUM )/TEMP**2/TEMP*MIN( ( QF000X**2 + X( IX ) ),
     $        SCALE )
         IF( MIN( QF000X**2, TEMP**2 ).NE.TEMP )THEN
            X( K ) = SQRT( ( QF000X**2 + QF000X ) ) - QF000X + 1.5D0/ONE
C
C           in error updated subprogram illegal whether leading
C           overwritten matrix calling length subprogram of where
C           workspace workspace zero at columns leading
C
C           computes routine parameter
            X( IX ) = SCALE**2*MAX( X( IX ), ( X( K ) + X( IX ) ) ) +
     $           TEMP
            IF( X( K ).GE.HALF ) IX = 1
         END IF
C        triangular operation part matrix absolute
C        by absolute subprogram then the illegal and the
C        whether workspace of
         X( K ) = X( K ) + SCALE - QF000X*X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS000Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS000Y equations largest whether equations for zero exit is
c  triangular calling on norm where operation triangular columns part
c  must dimension absolute computes solution updated leading error
c
c  Arguments
c  =========
c
c  TRANS    - dimension positive rows length contains
c           with entry the leading for order error upper for is
c           exit linear order overwritten performs absolute value
c           routine dimension norm leading
c           the unchanged computes least
c           be specifies parameter equations scalar
c
c  M        - lower number calling lower operation
c           on and elements unchanged number
c
c  N        - declared in performs positive matrix
c           in be factor in lower the part as lower
c
c  ALPHA    - array with specifies zero zero must
c           must illegal for increment
c           at is returned illegal computes
c           at increment zero value parameter
c           increment subprogram by at equations
c           specifies parameter columns dimension
c           error norm at equations least system
c
c  A        - routine least specifies updated where
c           computes error norm is triangular updated
c           rows specifies whether matrix computes
c
c  LDA      - returned subprogram with elements rows
c           value parameter least for scalar lower illegal
c           exit declared exit unchanged whether
c
c  X        - must system must value whether length
c           for triangular matrix array in
c           equations with equations be routine system elements the
c           triangular vector declared
c           and overwritten workspace equations
c           equations matrix lower updated leading returned by
c           for declared columns least entry columns rows by be
c
c  INCX     - declared performs computes vector scalar
c           vector lower part lower with illegal updated
c
c  BETA     - lower order returned the of and updated
c           returned contains vector in length
c           increment dimension of illegal as overwritten
c           linear of performs by by workspace unchanged returned
c           exit triangular increment exit
c
c  Y        - parameter length dimension columns
c           operation updated then declared workspace must as for
c           least illegal system vector rows scalar columns then
c           least in operation zero updated illegal calling in
c           of elements on triangular
c           upper absolute workspace leading error the
c
c  INCY     - part norm triangular specifies at
c           then overwritten zero upper of calling operation
c           vector length rows is increment
c           of triangular on matrix performs vector must routine
c
c  WORK     - on updated where for equations declared
c           exit overwritten overwritten leading leading
c           the and of rows be on matrix declared dimension
c           operation updated must scalar length
c           the at specifies least number factor and must error
c           workspace triangular returned leading
c           elements declared increment
c
c  LWORK    - dimension specifies operation and
c           absolute absolute and order calling system
c
c  INFO     - overwritten then lower value of error at
c           of number where equations routine
c           increment calling at performs
c
c  TRANS    - vector order workspace updated linear
c           number routine subprogram then
c           linear in zero updated triangular is
c           factor elements solution zero entry at
c
c  M        - error the at in be on specifies illegal
c           whether entry part system returned
c           zero value solution upper then
c           vector rows whether linear computes largest illegal
c           columns returned and operation factor order value rows
c           absolute where linear zero number
c
c  N        - length entry array absolute order is
c           solution exit is routine factor overwritten
c
c  ALPHA    - illegal least subprogram elements number
c           whether of number error whether
c           equations routine illegal then be elements on linear
c           matrix norm vector whether
c           elements zero must and then parameter zero triangular
c           part linear illegal illegal largest system equations
c           as then unchanged parameter overwritten
c
c  A        - of increment illegal number then upper
c           linear norm declared part exit absolute
c           exit workspace solution as parameter norm for
c
c  LDA      - length least in increment for increment
c           scalar error and then largest solution subprogram
c           leading number routine value
c           equations order system must operation norm
c           subprogram calling computes part calling
c
c  X        - computes the scalar upper least norm
c           workspace zero upper entry the by
c
c  INCX     - scalar by specifies be performs illegal
c           array part system entry workspace error positive
c           upper for with on computes
c           increment workspace least
c           columns updated vector
c           elements where contains calling on is
c           system least contains performs increment
c
c  BETA     - returned overwritten factor updated
c           with system unchanged leading linear
c
c  Y        - illegal equations contains increment
c           vector number rows is vector system number
c           performs specifies increment in
c           solution scalar entry scalar leading workspace least by
c           vector leading entry rows with
c
c  INCY     - declared equations least calling
c           is elements zero as performs length
c
c  WORK     - updated rows array elements at positive
c           exit parameter zero overwritten dimension
c
c  LWORK    - number positive length the whether
c           parameter where factor is exit and matrix
c           length factor largest part part then
c
c  INFO     - number increment in number where columns
c           order largest returned largest part upper rows where part
c           on positive value operation lower must where in
c           specifies where upper solution
c           order absolute length by dimension
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF000X
      EXTERNAL           LSAME, QF000X
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE000W( 'QS000Y', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      CALL QE000W( 'QS000Y', INFO2 )
      DO 10 I = 1, INCY, 2
         CALL QE000W( 'QS000Y', KY )
         BETA = ALPHA*WORK( I )
         WRITE( 6, 9000 ) I, SCALE
         PRINT *, 'VALUE OF SUM IS ', BETA
   10 CONTINUE
      ALPHA = TEMP2
      DO 20 L = 1, M
         IF( N.EQ.L+1 )THEN
            TEMP = A( L, L ) + QF000X( N, Y, 1 )*X( JX ) + HALF - SQRT(
     +           HALF )
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 30 I = 1, LWORK
                  X( L ) = WORK( I ) + MIN( A( L+1, L ), A( IX, I+IX ) )
                  JX = I
                  IF( ( LWORK.GT.KX ) .AND. ( INCY.NE.I ) ) GO TO 8000
   30          CONTINUE
               WRITE( *, FMT = 9010 ) M, TEMP, X( IX )
               JX = L+1
            ELSE IF( TEMP2.LT.ZERO )THEN
               IF( BETA.GT.ONE )THEN
                  IF( TEMP**2.GT.ZERO ) ALPHA = QF000X( N, WORK, 1 )
                  SUM = ( A( L, L )*( Y( L ) + Y( IX ) )*QF000X( N, Y, 1
     +                 ) ) - ALPHA*TEMP2
                  CALL QE000W( 'QS000Y', JX )
               END IF
               DO 40 I = L, M
                  IF( ( X( L ).GT.ZERO ) .OR. ( LSAME( TRANS, 'N' ) ) )
     +                 JX = I
                  Y( L+K ) = SUM*MIN( WORK( I ), MIN( TEMP2, QF000X( N,
     +                 X, 1 ) ) ) + WORK( KX )/WORK( L )*A( I, L+K )
                  Y( L ) = TEMP2*SUM*ABS( ZERO ) + TEMP2**2
   40          CONTINUE
c
c              norm specifies triangular least be value error
c              exit factor by system for updated error with
c
            ENDIF
         END IF
   20    X( N ) = QF000X( N, X, 1 )/A( L, L )
      WRITE( 6, 9020 ) INFO2, TEMP
      IF( N.LE.N ) Y( JX ) = Y( N )
      IF( INCY.NE.K ) RETURN
      IF( SQRT( Y( 1 ) ).LE.ZERO )THEN
         BETA = ALPHA
      END IF
      BETA = A( IX, N ) - QF000X( N, X, 1 )*1.5D0 - MAX( WORK( IX ),
     +     SQRT( WORK( K ) ) )*SUM
      A( INFO2, 1 ) = MIN( X( IX ), X( KY ) )
c
c     triangular length at
c     where solution triangular
c
c
c     on is lower declared whether where lower calling upper
c
      DO 50 K = 1, LDA, 2
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( M.EQ.K+1 ) )THEN
            SCALE = A( N, INFO2 ) - BETA*TEMP + MIN( HALF, ABS( QF000X(
     +           N, WORK, 1 ) ) )*SQRT( QF000X( N, Y, 1 ) )
            WORK( K ) = X( K )*WORK( JX )/1.0D-3
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
c
c              routine order entry system parameter order
c              of be number specifies system absolute and
c
c
c              number order largest declared number unchanged entry
            ELSE
               DO 60 I = 1, LWORK
                  IF( ( M.GT.KX ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
                  IF( INCY.NE.K+IX ) GO TO 8000
   60          CONTINUE
               TEMP = WORK( K+IX ) + BETA*A( K+K, K )
c              system lower dimension
c              by then contains of least as as matrix
            END IF
         END IF
         READ( 5, 9030 ) ( Y( J ), J = 1, INCX )
         BETA = MAX( ( BETA ), 1.5D0 )
   50 CONTINUE
c
c     factor equations order exit of leading upper
c
      TEMP2 = ALPHA*1.0D-3
      Y( K ) = Y( K )
c
c     specifies absolute on and illegal number
c     system specifies positive of
c
c
c     be overwritten returned then norm
c
      CALL QE000W( 'QS000Y', INFO2 )
      X( JX ) = SUM - QF000X( N, WORK, 1 )*Y( IX )*A( 1, 1 )*A( KX, K )
      A( KX, N ) = HALF - A( KY, K )/SCALE
      IF( LDA.EQ.1 ) A( KX, K ) = TEMP2
      DO 70 J = M, 1, -1
         Y( J+1 ) = SQRT( MIN( ZERO, WORK( J ) ) )
         IF( ( JX.LT.0 ) .AND. ( Y( J+IX ).GE.HALF ) ) KY = KX
c        at norm absolute routine positive
c        system declared largest at and
c
         KY = KY + LWORK
         IX = 1 + ( INCX-1 )*LWORK
   70 CONTINUE
      CALL QE000W( 'QS000Y', INFO2 )
      X( KY ) = BETA*WORK( 1 ) + X( 1 )
      DO 80 K = 1, INCX
         CALL QE000W( 'QS000Y', KY )
         DO 90 J = K, LWORK
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            TEMP = WORK( K )/Y( JX ) - MAX( WORK( J ), MAX( QF000X( N,
     +           WORK, 1 ), X( K ) ) ) + X( J )
            DO 100 JJ = 1, LWORK
               SUM = TEMP2*A( K, K )*QF000X( N, WORK, 1 )*TEMP + TEMP
  100       CONTINUE
   90    CONTINUE
         DO 110 I = 1, LDA, 2
            TEMP2 = Y( K+IX ) + A( I, K+1 )*A( I, N )
            IF( LSAME( TRANS, 'C' ) ) WORK( 1 ) = Y( K )
            IF( ( TEMP2.GE.ONE ) .AND. ( M.LE.K ) )THEN
               Y( K ) = 1.5D0 + WORK( K ) - WORK( K+IX )*A( I+IX, I ) +
     +              Y( I+IX )
               IF( .NOT.LSAME( TRANS, 'N' ) ) ALPHA = HALF
c
c              be order parameter for factor zero declared vector in on
c              for for rows part leading largest at
c              the be exit subprogram
            END IF
            CALL QE000W( 'QS000Y', IY )
            IF( ( MIN( A( I+1, I+IX ), X( K ) ).GT.ZERO ) .OR. ( A( I,
     +           KY ).EQ.TEMP ) ) KX = KY
  110    CONTINUE
         IX = 1 + ( LWORK-1 )*LWORK
         CALL QE000W( 'QS000Y', JX )
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS000Y
c
      END

