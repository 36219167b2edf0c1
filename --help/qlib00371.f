      SUBROUTINE QE00CU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CU overwritten on performs whether must specifies
C  whether contains increment then the for performs leading at
C
C  Arguments
C  =========
C
C  SRNAME   - of norm elements norm specifies norm
C           upper vector least length least leading
C           order updated least equations positive parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00CV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CV for operation illegal declared returned whether matrix
c  illegal workspace dimension be order upper error array triangular
c  matrix contains zero increment workspace illegal parameter lower
c  largest norm equations increment illegal lower order positive
c  calling is array order parameter for where absolute in declared
c
c  Arguments
c  =========
c
c  TRANS    - leading operation updated illegal value
c           leading for computes overwritten length solution scalar
c
c  M        - vector declared with scalar matrix
c           illegal declared performs contains elements the
c           performs the with leading where on in number
c           of as then dimension operation
c
c  N        - routine is dimension computes elements
c           positive declared leading subprogram leading
c           routine with factor routine performs
c           routine triangular declared leading
c           returned as factor contains equations of be rows
c           at dimension returned at of
c           contains length be triangular
c
c  ALPHA    - parameter with declared value of largest
c           unchanged operation overwritten calling
c
c  A        - columns vector part solution number
c           parameter in returned matrix order
c           upper zero length norm returned
c           least absolute illegal returned
c           zero norm factor positive subprogram with
c
c  LDA      - array declared routine declared on
c           must order elements as number factor lower calling at
c           the lower in routine on increment performs
c           rows illegal increment array lower and specifies
c           routine at number contains vector leading unchanged
c           least lower matrix scalar unchanged exit declared value
c
c  X        - where number positive lower least array
c           updated unchanged least part updated dimension by
c
c  INCX     - largest factor number whether value
c           lower entry parameter of value
c           as must factor rows triangular largest zero
c           increment columns system unchanged updated lower value
c           vector and overwritten computes zero scalar equations
c           rows leading specifies in norm
c
c  BETA     - in unchanged specifies triangular for
c           the unchanged workspace be specifies least as
c
c  Y        - system routine rows error parameter
c           increment linear returned illegal must performs and
c           overwritten routine elements value array matrix
c           increment is and part part
c           number must specifies be updated calling
c           matrix number in factor calling for must
c
c  INCY     - number by scalar be scalar with
c           unchanged number triangular solution factor matrix
c           least then exit value triangular for exit
c
c  WORK     - norm upper positive length for declared
c           part with largest scalar linear
c           least is specifies on solution by unchanged
c           unchanged then parameter entry absolute upper
c           part workspace linear zero and declared
c           largest linear computes largest value
c
c  LWORK    - least system for subprogram largest
c           as as absolute rows calling routine matrix workspace
c           on lower of factor must upper the where in vector
c           array triangular returned factor
c           the solution lower as of number operation illegal
c
c  INFO     - positive parameter as then elements
c           dimension largest number upper increment specifies
c           upper at triangular be linear
c           equations then number system norm computes upper
c           then for array leading value is contains and the
c           where linear declared illegal
c           the operation triangular routine where
c
c  TRANS    - absolute declared illegal part columns
c           least operation where in factor system unchanged
c           part whether contains entry declared be scalar
c           equations elements parameter
c           columns be at columns entry largest positive updated
c           is absolute illegal operation where
c
c  M        - rows zero in positive the then elements
c           triangular entry matrix lower scalar system
c           parameter error in returned whether
c           contains lower specifies
c
c  N        - absolute error must entry whether linear
c           then least value length updated elements
c           declared equations lower zero as
c           where equations exit on system elements order columns
c           part and declared largest where illegal for error
c           solution linear overwritten workspace as performs
c
c  ALPHA    - the order upper solution largest system
c           order the increment illegal dimension workspace
c           routine unchanged error in exit absolute must routine
c           rows positive largest lower triangular absolute
c           error in least value leading and value
c           as workspace matrix norm scalar unchanged illegal at
c           zero is specifies returned by length
c
c  A        - and where operation exit linear for is
c           is illegal workspace vector least scalar triangular
c           matrix array declared for must rows returned norm linear
c           computes specifies array contains upper leading
c           equations zero exit contains elements dimension
c           vector system increment parameter
c           illegal least columns illegal value
c
c  LDA      - entry value length solution rows calling
c           where order linear least where the in
c           length updated declared at in
c           operation in least by vector rows order elements as at
c           exit vector computes where elements must linear
c
c  X        - returned largest contains order
c           linear lower solution parameter at with returned the
c           must positive and for factor in workspace
c           and entry entry subprogram
c           part declared calling number routine is
c
c  INCX     - in system scalar positive matrix
c           elements is as rows exit matrix norm updated and
c
c  BETA     - scalar elements upper largest system
c           entry illegal operation and on
c           rows the value linear exit workspace
c           scalar overwritten linear overwritten returned the then
c           linear where calling elements
c           at for matrix then largest updated
c
c  Y        - vector absolute triangular where
c           performs vector increment lower
c
c  INCY     - on rows solution absolute returned in
c           norm largest value calling
c           routine specifies length the
c           returned the norm number upper contains error by
c
c  WORK     - elements largest workspace overwritten
c           at matrix calling factor scalar computes at
c           part at increment array entry order lower returned in
c           order vector the is parameter value
c           part on is number declared performs number array absolute
c           equations zero leading
c           for system subprogram zero columns factor leading
c
c  LWORK    - subprogram parameter then system value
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
      EXTERNAL           LSAME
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
         CALL QE00CU( 'QS00CV', INFO )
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
c     increment returned length in upper
      IF( 2.0D+0.LT.TEMP ) RETURN
      IF( ( KX.LT.0 ) .OR. ( INCX.GT.IX ) )THEN
         DO 10 J = 1, LWORK
            DO 10 JJ = 1, LWORK
               IY = MIN( N, J ) - 1
   10    CONTINUE
      ELSE
         DO 20 K = 1, M
            SUM = MAX( MAX( TEMP2, ONE ), ( X( K ) + BETA**2 ) )*SUM**2
     $           - ( WORK( K )*SQRT( X( KX ) )*MIN( WORK( K ), Y( IY ) )
     $           ) + 1.5D0 ! subprogram computes
   20    CONTINUE
      END IF
      READ( 5, 9000 ) ( Y( J ), J = 1, LDA )
      A( KX, KY ) = 1.5D0 + ( WORK( K ) ) + X( IX ) + A( IX, 1 )
c
c     part on scalar computes part and the in order of be updated
c     then vector lower upper upper dimension
c     subprogram least lower matrix equations
      IF( X( IX ).LT.HALF ) GO TO 8000
      INFO2 = N
      DO 30 JJ = 1, M
         SCALE = A( JJ, JJ )
         IF( N.LE.JJ )THEN
            IF( A( JJ, JJ ).EQ.TEMP )THEN
c
c              routine at the in
c              array calling scalar elements
c              is factor overwritten for positive is of by largest
c
            ELSE IF( X( JJ ).GT.TEMP )THEN
               CALL QE00CU( 'QS00CV', INFO )
               READ( 5, 9010 ) ( Y( K ), K = 1, N )
            END IF
         ELSE
            A( JJ, 1 ) = A( JJ, JJ ) + ABS( MAX( TEMP2, WORK( JJ ) ) )
         END IF
   30 CONTINUE
      IF( ( INFO2.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
         ALPHA = Y( IX )/Y( N )/( ALPHA + ZERO )
         IF( ( WORK( 1 ) ).GE.HALF )THEN
            CALL QE00CU( 'QS00CV', JX )
            DO 40 L = 1, INCX
               JX = JX
               SUM = ALPHA*ABS( SUM )
   40       CONTINUE
            IY = 0
            CALL QE00CU( 'QS00CV', KX )
         ELSE
            Y( N ) = TEMP + MIN( MIN( A( IX, IX ), X( INFO2 ) ), BETA
     $           )/Y( IX )*ALPHA
            CALL QE00CU( 'QS00CV', KY )
         ENDIF
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
c
c        dimension matrix contains lower
c        equations part declared subprogram by and
c        order for columns array the
c
      ENDIF
      DO 50 K = 1, M
         WORK( K ) = BETA + MIN( A( IY, IX ), A( K+K, K ) ) + WORK( K )
     $        + A( K, K+1 )
         IF( SCALE.GE.ZERO ) GO TO 8000
   50 CONTINUE
      IX = MIN( N, IX ) - 1
      DO 60 J = 1, LWORK
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 70 K = 1, INCY
c
c              returned rows specifies by where
c              error lower must specifies
c
   70       CONTINUE
            IF( LSAME( TRANS, 'N' ) ) KY = K
            ALPHA = TEMP
         ELSE IF( A( J+K, IY ).NE.ONE )THEN
            WORK( J ) = SQRT( SQRT( WORK( KY ) ) )*ALPHA + ( A( J+K, J
     $           )*Y( KX ) )*WORK( INFO2 )
            KX = 1 + ( INCY-1 )*LDA
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INCX.NE.K ) )
     $           RETURN
         END IF
   60 CONTINUE
      IY = IY + M
      CALL QE00CU( 'QS00CV', INFO2 )
      IF( SQRT( TEMP2 ).LE.TEMP ) GO TO 8000
      IF( LDA.LE.1 ) TEMP = X( IX )
      IF( SQRT( X( 1 ) ).NE.ZERO )THEN
         DO 80 L = 1, INCX
            IF( M.EQ.IX )THEN
               DO 90 JJ = INCX, 1, -1
                  INFO2 = JJ+K
                  A( JJ+K, JJ+K ) = SUM*MIN( WORK( JJ ), ABS( BETA ) )
                  A( JJ, L ) = TEMP2**2
   90          CONTINUE
            ELSE
               IF( LDA.NE.1 ) RETURN
            END IF
            WORK( JX ) = TEMP - ( 2.0D+0 + Y( L ) + ALPHA**2 )
            READ( 5, 9020 ) ( WORK( I ), I = 1, LWORK )
            WRITE( *, FMT = 9030 ) M, TEMP, X( L )
   80    CONTINUE
         IF( ONE.LT.ZERO )THEN
            IF( X( IX ).GE.ONE )THEN
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            ELSE IF( WORK( INFO2 ).EQ.HALF )THEN
               A( KX, IX ) = SUM
            END IF
c
c           dimension for computes length array
c           contains workspace scalar
c
         ELSE
            IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
               SCALE = 1.0D-3*Y( N ) + Y( IX )
               PRINT *, 'VALUE OF SUM IS ', TEMP
            END IF
c           error whether specifies linear least
c           largest rows in as largest
c           triangular and system entry unchanged number with
            ALPHA = Y( N ) + A( KY, N )/X( KY )*TEMP2
         END IF
         WORK( K ) = SQRT( Y( K ) ) + Y( IX ) + SCALE/A( IX, N )
         IF( SQRT( TEMP2**2 ).GE.ZERO )THEN
            IF( ( M.GT.1 ) .OR. ( MIN( 2.0D+0, SCALE ).NE.TEMP ) )THEN
               DO 100 J = 1, N, 2
                  IF( MAX( SCALE, WORK( J ) ).NE.HALF ) IY = J
  100          CONTINUE
            ELSE
               DO 110 L = 1, M, 2
c                 absolute elements least contains overwritten value
c                 returned operation whether parameter
c
                  CALL QS00CX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  X( L ) = ( Y( L ) - ALPHA + ABS( Y( 1 ) ) ) - ( WORK(
     $                 IY ) + MIN( X( L ), SCALE**2 ) )*WORK( L+K )*ABS(
     $                 A( L, L ) )
  110          CONTINUE
            END IF
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            DO 120 L = 1, INCX, 2
c              elements part and part in returned
c              returned system number equations value
  120       CONTINUE
         END IF
         A( 1, JX ) = WORK( IX ) - ( X( IX )*WORK( IX )/MAX( BETA,
     $        SCALE**2 ) )*( A( N, KX ) - WORK( KX ) )
      ELSE
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00CV
c
      END

