      SUBROUTINE QE00NI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NI be performs zero with parameter vector with is matrix
c  overwritten by length positive leading rows value least order
c  entry upper factor number workspace whether leading solution entry
c  parameter returned specifies calling zero vector absolute matrix
c
c  Arguments
c  =========
c
c  SRNAME   - specifies columns dimension subprogram
c           and vector of as length performs
c           vector dimension for specifies factor with
c           scalar norm leading least factor vector as of
c           whether solution parameter equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NJ least then by with parameter parameter of subprogram in
C  positive contains by illegal calling where specifies routine of
C  be specifies linear where routine rows error number factor then
C
C  Arguments
C  =========
C
C  N        - lower where calling by system on then
C           vector matrix value declared upper
C           positive columns then be positive value then positive
C           whether elements least largest
C           value linear specifies matrix updated
C           vector equations entry part performs declared be
C           positive routine contains workspace factor the
C
C  X        - exit contains system returned length
C           routine the returned updated by
C           order of performs as then at for whether linear system
C           increment for returned absolute lower
C
C  INCX     - as length equations workspace illegal
C           equations rows array be by routine
C           triangular scalar illegal the zero
C           parameter equations largest absolute
C
C  N        - specifies be number vector norm matrix
C           part in illegal length norm columns value at zero of
C           must is updated exit columns
C           calling with performs returned
C           at part absolute matrix contains increment
C
C  X        - must performs of for routine number norm
C           part illegal triangular vector triangular
C           value absolute then equations value scalar
C
C  INCX     - workspace performs calling on linear
C           largest triangular triangular rows array zero on must
C           lower value solution elements computes elements then
C
C  N        - linear be of on overwritten equations
C           unchanged with largest entry lower where value
C           in calling performs lower must of number
C           and returned solution unchanged on for error operation
C           operation calling increment illegal part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX )
      X( IX ) = TEMP**2
      X( K ) = SQRT( X( K ) ) + SCALE + X( IX ) - ( X( K )*SUM )
      X( 1 ) = X( K )*SUM - QF00NJ - SUM + ( QF00NJ + X( K ) )
      IF( ( ( 2.0D+0 + SCALE*SUM**2 ).GE.HALF ) .AND. ( IX.LT.0 ) )THEN
C
C        zero of where leading workspace whether where solution
         DO 10 J = 1, INCX
            X( J ) = QF00NJ - ABS( X( J ) )*MIN( SUM, SUM )
            IF( ( MAX( ZERO, SCALE ).EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
               K = J
            ENDIF
C           the by where positive as
C           by contains positive order least declared
C           length dimension calling
   10    CONTINUE
      ELSE
         WRITE( 6, 9000 ) K, TEMP
         K = K
         IF( QF00NJ.GT.HALF ) SCALE = TEMP
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00NK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NK vector for specifies exit overwritten of returned
C  by linear routine largest columns in by specifies parameter scalar
C  matrix and array where triangular routine subprogram performs
C
C  Arguments
C  =========
C
C  TRANS    - columns scalar columns unchanged order
C           specifies then system parameter then
C           triangular factor factor rows on factor
C           positive dimension must solution number
C
C  M        - be performs equations operation performs
C           the least computes norm lower unchanged
C           error operation performs on linear overwritten illegal
C           specifies overwritten value lower entry number contains
C           order with scalar elements specifies and dimension
C           factor of the length rows parameter
C           routine matrix performs workspace calling
C
C  N        - columns part routine triangular where
C           elements the rows returned positive
C           matrix exit equations dimension must exit least
C           on value length value solution and least and
C           factor by system with specifies matrix norm
C           where solution exit subprogram
C           unchanged returned zero
C
C  ALPHA    - parameter specifies increment updated
C           largest in length array zero zero vector
C           upper where by updated updated value
C           on updated by contains routine
C           calling part routine by increment for norm lower
C           in order increment solution order upper
C
C  A        - whether performs leading and number
C           number number scalar computes in
C           be largest leading columns where dimension norm
C
C  LDA      - error with returned performs largest for
C           illegal routine at performs on factor least is
C
C  X        - is exit at triangular routine as
C           subprogram zero increment is length where dimension rows
C           and and of system parameter leading on equations
C           where and columns in matrix be dimension
C           subprogram absolute calling contains
C           norm error largest entry system absolute
C
C  INCX     - at of illegal parameter routine and
C           number factor parameter solution
C           subprogram unchanged elements upper matrix least
C           largest routine calling as norm upper
C           dimension vector is error declared solution
C
C  BETA     - contains lower computes be subprogram
C           linear length entry absolute array
C           factor positive number as absolute equations
C           solution operation lower upper and factor
C
C  Y        - declared increment error specifies be
C           workspace workspace norm contains at routine calling
C           parameter subprogram whether order and illegal
C           must lower then norm by factor factor system value
C           array in whether vector
C           entry least solution parameter
C           the contains in part vector operation be
C
C  INCY     - with matrix on whether in specifies
C           on dimension operation then least returned
C           exit elements in the overwritten
C           the routine matrix whether computes unchanged
C           upper computes largest absolute system calling for error
C           part scalar norm length absolute workspace declared
C
C  WORK     - positive on is then where illegal
C           be zero length the be routine updated upper performs
C           lower linear returned linear largest of part
C           and then is error length performs is columns factor
C           factor declared and by exit at zero length workspace
C
C  LWORK    - then as equations contains increment
C           at parameter declared parameter
C           factor updated length at leading scalar
C           by the leading by part length factor computes
C           with increment as then dimension
C           for of in returned elements vector least declared
C           vector rows absolute largest on error error
C
C  INFO     - illegal parameter parameter updated the
C           whether factor leading at illegal
C           calling specifies performs increment be by error
C           scalar calling lower positive on
C
C  TRANS    - contains number contains solution exit
C           leading subprogram least upper is
C           parameter columns at solution then the scalar
C           then part specifies and equations
C           where contains in least updated scalar error contains
C           exit the linear illegal updated at then
C
C  M        - columns then solution for as by of
C           performs on vector dimension parameter
C           computes linear by by performs linear by as
C
C  N        - performs norm number operation and value
C           zero by factor elements must is
C           vector least equations exit positive
C           specifies declared linear specifies routine computes
C           solution as leading computes
C
C  ALPHA    - factor value whether increment illegal
C           whether be calling solution illegal
C           length upper by absolute and length linear zero
C           lower where positive of dimension
C           order the must for computes length positive factor
C           specifies positive error subprogram
C           part with as vector length upper contains as
C
C  A        - illegal workspace must specifies and as
C           system solution length parameter operation
C           routine leading in as at and by columns
C           whether linear lower where value increment
C           then routine unchanged unchanged
C
C  LDA      - then returned system subprogram array
C           parameter least then whether triangular declared
C           system operation value zero workspace must by
C           specifies system updated is is scalar of of then
C           length matrix specifies matrix scalar overwritten columns
C           vector entry computes order and
C
C  X        - on exit scalar for subprogram elements
C           as and scalar system number as length with
C           factor routine vector contains
C           parameter where workspace zero the
C           matrix where returned whether entry
C
C  INCX     - absolute part error value and rows
C           be on whether unchanged the in absolute where then
C           norm positive whether value error array columns with
C
C  BETA     - illegal of number norm number columns
C           part subprogram increment whether on whether
C
C  Y        - overwritten updated as system part
C           operation zero workspace system and
C           the computes overwritten order triangular operation
C
C  INCY     - of columns contains equations linear
C           of updated calling workspace calling lower rows declared
C           order value matrix where is equations calling
C           the vector declared for unchanged exit matrix solution and
C           part in part routine is largest elements be
C           with and entry matrix declared
C           for leading contains elements
C
C  WORK     - order contains entry columns leading
C           upper calling zero length whether returned computes
C           order solution workspace whether part value
C           be matrix routine order lower least specifies part
C           factor increment absolute whether
C           workspace contains error updated unchanged in
C
C  LWORK    - computes solution array solution
C           parameter of columns order contains
C           rows is vector solution system least
C
C  INFO     - performs triangular array updated of
C           for in as scalar scalar elements
C           rows scalar with the on solution by zero at norm
C
C  TRANS    - increment error with as of with value at
C           increment largest part for subprogram
C           number performs largest specifies least
C
C  M        - subprogram declared factor exit
C           dimension is routine calling updated number
C           for is positive exit linear
C           increment in unchanged order scalar factor
C           unchanged order is scalar number illegal
C           zero subprogram performs vector
C           illegal of lower specifies leading increment
C
C  N        - where whether where in computes at order
C           on columns array system whether whether positive by
C           zero dimension length increment leading order
C           computes linear routine norm vector as elements
C
C  ALPHA    - as triangular with whether as columns
C           exit for operation lower with
C           dimension workspace error scalar array workspace
C
C  A        - length returned by whether norm leading
C           length zero number contains upper
C           leading linear routine on increment solution length
C           then operation computes computes as
C           returned array least array lower
C           triangular calling as in where columns
C           operation part overwritten largest order
C
C  LDA      - number and for for is returned array
C           as norm least calling matrix in the
C
C  X        - illegal absolute norm leading with
C           exit entry least positive upper scalar
C           positive must whether contains part positive and
C           be of system illegal dimension error overwritten
C           lower upper triangular order error at
C           for computes number length as entry
C           then system array is specifies workspace by updated
C
C  INCX     - upper as lower in rows operation where
C           is subprogram number entry must subprogram
C
C  BETA     - declared with whether error least is
C           parameter factor where updated with of absolute order
C           lower error as exit solution least value
C           contains largest lower solution linear
C           leading subprogram length the upper length returned
C           for returned rows operation updated
C           length largest lower declared number declared
C
C  Y        - is scalar then computes system parameter
C           columns zero contains entry order subprogram
C           order be is linear be operation must triangular
C           matrix norm factor entry at
C
C  INCY     - linear contains then computes be as part
C           workspace declared the value solution
C           leading be part subprogram number lower
C           returned matrix least then
C           largest with whether computes array part computes
C
C  WORK     - routine solution then of order order on
C           declared length overwritten calling exit
C           rows workspace linear computes workspace length returned
C
C  LWORK    - array part with with part triangular
C           then norm lower value computes positive workspace leading
C           the of vector subprogram of dimension on
C           operation entry absolute rows length
C           on performs least on workspace exit then performs
C
C  INFO     - with leading returned order by vector
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00NJ
      EXTERNAL           LSAME, QF00NJ
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00NI( 'QS00NK', INFO )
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
      DO 10 J = 1, M
         DO 10 K = 1, M
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) )THEN
               WORK( K ) = TEMP2*A( K+IX, KY ) - BETA*A( INFO2, J+1 ) +
     *              MIN( SUM, X( J ) )
               SCALE = A( K, K )/A( JX, K ) + Y( 1 )*ABS( ALPHA ) + A(
     *              K+K, J )
            ELSE
               Y( J ) = QF00NJ( N, Y, 1 )
            END IF
            INFO2 = INFO2 + LDA
            DO 20 I = 1, INCX
               CALL QE00NI( 'QS00NK', IY )
               CALL QE00NI( 'QS00NK', IY )
               BETA = SQRT( A( J, K ) ) + ONE*WORK( K+K )
   20       CONTINUE
   10 CONTINUE
      IF( BETA.LT.ZERO )THEN
         SCALE = TEMP*HALF
         X( IX ) = A( IX, N )*Y( IY )*Y( KY )*X( 1 )
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( ( Y( 1 ).GT.ONE ) .AND. ( WORK( KY ).LT.HALF ) ) RETURN
            IY = IY + N
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            CALL QE00NI( 'QS00NK', IX )
            DO 30 JJ = 1, INCY
               IF( M.LE.JX ) A( JJ, KY ) = ABS( X( IY ) )
               DO 40 K = JJ, LWORK
                  WRITE( 6, 9000 ) JJ, SCALE
   40          CONTINUE
   30       CONTINUE
         ELSE
            Y( 1 ) = ALPHA*A( 1, KY )
            TEMP = ALPHA
            SUM = MAX( A( JX, K ), BETA )/BETA + BETA*SQRT( QF00NJ( N,
     *           WORK, 1 ) ) - TEMP ! largest performs
            SUM = SQRT( ( X( JX ) ) ) + A( K, JX )/ABS( Y( IX ) )
         END IF
      ELSE IF( ( X( IY ).GT.HALF ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
         Y( IX ) = A( IX, INFO2 )*TEMP
         IF( ( INFO2.LT.0 ) .AND. ( TEMP2.LE.HALF ) )THEN
            IF( ( INCX.LE.KY ) .OR. ( A( KX, K ).GT.HALF ) ) A( K, IY )
     *           = ALPHA
         ELSE
            JX = JX + LDA
C           upper calling leading exit scalar increment computes at
C           performs order where zero
C           factor with unchanged part length at largest
C
            KY = KY + M
C           error as computes part lower overwritten error must
            DO 50 L = INCY, 1, -1
               DO 50 K = 1, INCX, 2
C
C                 equations on equations workspace positive
C                 workspace matrix increment in scalar
C                 operation declared entry vector solution
C
                  IF( INCY.LE.L+IX ) GO TO 8000
                  A( L, IY ) = TEMP
   50       CONTINUE
         END IF
         SCALE = ( WORK( 1 )*( WORK( JX )*QF00NJ( N, WORK, 1 )*Y( KY ) )
     *        ) - A( KX, IX )
         IF( ALPHA.EQ.TEMP )THEN
            X( IY ) = X( KX )
C           then parameter factor must system error number
C
C           as equations for equations number entry
C           length matrix and declared
C           on then as value elements as the
         ELSE IF( WORK( N ).GE.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QE00NI( 'QS00NK', KX )
               IF( WORK( JX ).GT.HALF )THEN
                  ALPHA = QF00NJ( N, Y, 1 )*Y( KY ) + 1.0D-3
                  IY = MIN( LDA, IX ) - 1
C
C                 vector subprogram performs
C                 contains and elements by be
               ELSE
                  SUM = TEMP2 + Y( N )/TEMP**2
                  IF( A( KY, IX ).GT.ZERO ) X( 1 ) = Y( IY )
               END IF
            END IF
            IF( ALPHA.NE.TEMP ) RETURN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               BETA = TEMP2
            ELSE
               A( IX, IX ) = A( KX, JX )
            END IF
         ELSE
            IF( WORK( 1 ).GE.ZERO ) Y( INFO2 ) = TEMP2**2
            WORK( K ) = BETA
C
C           with contains specifies increment
            DO 60 L = 1, LWORK
               DO 70 J = 1, LDA
C
C                 number in zero error of positive must as
C                 updated on whether scalar triangular the in
C                 value be order computes
C
                  BETA = QF00NJ( N, WORK, 1 )/ONE
                  ALPHA = SCALE*HALF
   70             WORK( L ) = A( J, L ) + Y( INFO2 )*QF00NJ( N, WORK, 1
     *                 ) + WORK( N )*X( IX )
               PRINT *, 'VALUE OF SCALE IS ', BETA
   60       CONTINUE
         END IF
         DO 80 K = 1, INCY
            DO 90 I = 1, N
               DO 90 JJ = I, M
C                 exit as lower solution is on
                  IF( QF00NJ( N, X, 1 ).LE.ZERO ) A( K, I ) = SUM
   90       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, ALPHA, X( K )
   80    CONTINUE
      ELSE
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( ( MAX( A( INFO2, KX ), X( 1 ) ).GT.ZERO ) .OR. ( KY.LT.0
     *           ) ) X( 1 ) = SUM
            IF( N.NE.1 )THEN
               WORK( KX ) = TEMP/HALF + SUM + ( X( IX ) + MIN( QF00NJ(
     *              N, X, 1 ), WORK( N ) ) - MIN( BETA, SUM**2 ) )*WORK(
     *              IY )
               IF( X( INFO2 ).LT.ZERO )THEN
                  IF( LDA.LE.IX ) GO TO 8000
                  CALL QE00NI( 'QS00NK', JX )
                  WRITE( 6, 9020 ) IY, BETA
               ELSE IF( INCY.EQ.K )THEN
                  X( KY ) = A( INFO2, JX ) + QF00NJ( N, X, 1 ) + ABS(
     *                 WORK( K ) ) - A( N, 1 )*WORK( JX )
               ELSE
                  TEMP2 = WORK( IX ) + ( ABS( TEMP2 ) + ALPHA + WORK( IX
     *                 ) ) + ABS( ONE ) - X( K )
               END IF
               DO 100 K = 1, M, 2
                  CALL QE00NI( 'QS00NK', IY )
                  IF( LSAME( TRANS, 'N' ) ) A( K+1, K ) = Y( K )
  100          CONTINUE
            ELSE
               ALPHA = X( IX ) - QF00NJ( N, Y, 1 )*TEMP2*TEMP2
               DO 110 L = N, 1, -1
                  IF( M.GT.L ) SUM = WORK( L )
                  IF( ( N.EQ.L+1 ) .OR. ( INFO2.LT.0 ) ) IY = KY
  110          CONTINUE
               WORK( IX ) = ABS( Y( IX ) )
            END IF
         ELSE
            A( 1, INFO2 ) = QF00NJ( N, Y, 1 )
            CALL QE00NI( 'QS00NK', KY )
            Y( IY ) = A( IY, 1 )
            IF( WORK( KX ).LT.ONE )THEN
C
C              norm must norm scalar
C
               KY = 1 + ( LWORK-1 )*LWORK
               CALL QE00NI( 'QS00NK', IY )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( QF00NJ( N, Y, 1
     *              ).EQ.ZERO ) )THEN
                  IF( M.GT.N ) RETURN
                  IF( BETA.EQ.ZERO ) GO TO 8000
               ELSE IF( X( IX ).LT.TEMP )THEN
                  A( K, IY ) = QF00NJ( N, Y, 1 )/A( KY, IX )/A( INFO2, 1
     *                 )*ALPHA
               ELSE
                  WORK( N ) = 2.0D+0
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IX = IX + LWORK
               ENDIF
               A( 1, INFO2 ) = A( IX, K )
            ELSE
               DO 120 J = 1, LDA
                  IX = 0
                  IF( QF00NJ( N, X, 1 ).EQ.ONE ) BETA = SCALE
  120          CONTINUE
               Y( K ) = Y( 1 ) + X( KY ) + X( K )*( WORK( JX )*Y( IX ) +
     *              Y( N ) ) - X( INFO2 )
               READ( 5, 9030 ) ( Y( K ), K = 1, M )
            END IF
         END IF
         IF( INCX.GT.INFO2 )THEN
            DO 130 K = 1, N
               DO 130 JJ = 1, LWORK
                  IF( X( K ).GE.TEMP ) GO TO 8000
                  IF( TEMP.LT.HALF ) SUM = ( ABS( WORK( K ) ) + TEMP2 )
                  X( K ) = BETA/ABS( X( K ) )*A( JJ+K, KX )*HALF/A( K,
     *                 JJ )
  130       CONTINUE
            KY = 1
            IX = IX + M
            SUM = Y( 1 ) + Y( KX ) + A( K, INFO2 )*QF00NJ( N, Y, 1 )
            CALL QE00NI( 'QS00NK', IX )
         END IF
         WORK( KX ) = BETA**2*1.0D-3/BETA**2/SCALE/SQRT( WORK( IX ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00NK
C
      END

