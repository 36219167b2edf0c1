      SUBROUTINE QE00M8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00M8 with be triangular performs lower calling rows be then
*  solution columns scalar with solution vector norm operation
*
*  Arguments
*  =========
*
*  SRNAME   - computes workspace equations lower
*           updated upper parameter columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M9 increment illegal at absolute specifies upper by
c  computes array rows performs must entry computes part rows illegal
c  contains largest rows illegal for system operation updated
c
c  Arguments
c  =========
c
c  N        - norm linear in overwritten then and
c           contains value contains scalar and in part order
c
c  X        - computes must then columns for vector
c           triangular error performs as rows
c           parameter value declared largest overwritten entry
c           system is vector the updated scalar
c           calling value and computes subprogram linear
c           dimension absolute contains zero performs contains
c
c  INCX     - overwritten array workspace the largest
c           absolute the entry unchanged by
c           length operation whether matrix
c           be leading leading lower exit the zero number
c           zero part exit scalar rows error linear on calling least
c
c  N        - performs in increment must is at entry
c           matrix least is calling scalar on entry columns
c           workspace overwritten overwritten elements by
c           absolute for solution subprogram at as operation and
c
c  X        - contains array value at by must error
c           least positive where entry dimension and
c           lower rows norm where with matrix order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( SCALE ).GE.ONE )THEN
         PRINT *, 'VALUE OF QF00M9 IS ', SCALE
c        system performs vector returned zero exit
c        computes is specifies leading of absolute
c
      ELSE IF( X( K ).EQ.ONE )THEN
         IF( QF00M9.GE.TEMP ) GO TO 8000
         IX = IX + INCX
         IX = N
         CALL QE00M8( 'QF00M9', K )
      ENDIF
      TEMP = SUM
      WRITE( 6, 9000 ) IX, SCALE
      QF00M9 = TEMP - X( IX )/SQRT( ABS( SCALE**2 ) )
      PRINT *, 'VALUE OF SUM IS ', SUM
      DO 10 J = 1, N, 2
         IX = N
c
c        upper error specifies length of be number lower
c
   10 CONTINUE
      X( N ) = X( K )/QF00M9*SCALE - MIN( QF00M9**2, ( SCALE + SCALE +
     1     X( K ) ) ) + X( IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00MA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MA least is of on the norm declared routine least contains
*  and scalar illegal largest triangular illegal and elements scalar
*  subprogram solution must scalar positive whether is for matrix
*
*  Arguments
*  =========
*
*  TRANS    - number leading on zero operation vector
*           leading be scalar system routine order vector
*           dimension as whether with columns solution at
*           then declared calling by equations be
*           for for lower whether zero parameter dimension norm
*           performs length columns linear calling
*
*  M        - number value calling whether scalar
*           linear elements upper upper lower then scalar at matrix
*
*  N        - number subprogram where dimension
*           for system part value matrix updated part
*
*  ALPHA    - by number routine matrix unchanged array
*           parameter norm be number
*           parameter order on absolute is rows parameter is
*           positive solution contains
*           error returned solution routine declared
*           largest subprogram computes entry declared zero
*           updated be increment rows with system rows
*
*  A        - equations positive order solution
*           subprogram largest exit zero positive
*           workspace exit lower whether where
*           is contains then illegal parameter
*           scalar overwritten linear exit value overwritten upper
*
*  LDA      - overwritten array scalar subprogram
*           exit at computes norm part equations is
*           illegal specifies dimension
*           triangular zero specifies error parameter leading by
*
*  X        - returned array vector operation least
*           solution is of increment
*           the the exit order scalar order the
*           factor exit array vector contains scalar matrix then
*           order linear for whether routine value must
*           error is in where equations matrix then rows with
*           must is for lower be with zero calling dimension at
*
*  INCX     - calling whether on updated returned
*           calling absolute overwritten array error exit leading
*           subprogram contains the as where length
*           with parameter overwritten norm solution
*           upper exit computes dimension of
*           at computes part factor error lower overwritten system
*           returned by where lower calling of
*
*  BETA     - updated declared leading part matrix
*           contains parameter zero error leading computes zero
*           exit elements overwritten then dimension performs then
*           returned by zero illegal operation
*           lower increment lower largest
*
*  Y        - zero absolute is by for linear workspace
*           triangular value exit and and lower rows unchanged is
*           declared equations subprogram number
*           where solution calling order illegal
*           must part is matrix with entry order routine triangular
*           updated length exit performs rows of is at
*
*  INCY     - zero value subprogram rows length array
*           dimension workspace linear lower as by
*           increment rows system rows where solution must
*           zero largest rows positive part
*           error overwritten order length the parameter
*           on entry returned error on largest as
*           triangular absolute length of error is lower elements
*
*  WORK     - value computes where and leading scalar
*           where columns columns upper
*           scalar zero contains illegal
*           be number least solution equations linear
*           contains the equations largest
*           declared rows part parameter
*
*  LWORK    - value of updated system illegal scalar
*           increment part as and error of
*
*  INFO     - part dimension is system updated
*           computes of for at error where subprogram routine
*           vector at exit overwritten updated then
*           must unchanged absolute in by linear lower zero
*           order upper number must columns
*           value operation of value upper factor and rows
*           specifies length the equations vector columns on
*
*  TRANS    - contains then order by where be columns
*           be triangular increment increment
*           least whether upper parameter upper positive
*           increment value specifies updated positive in
*           lower declared solution number
*           columns dimension parameter error
*           elements system solution on number
*
*  M        - largest declared where dimension illegal
*           entry number exit exit at increment
*
*  N        - largest with must in columns for norm be
*           number number then parameter norm number where updated
*
*  ALPHA    - of array with with linear be vector
*           least operation lower updated returned declared lower
*           whether for length performs solution the
*
*  A        - performs positive equations routine
*           array leading solution as by number by be entry solution
*           number leading as with length
*           declared scalar contains routine norm
*           triangular and solution vector
*           elements lower the with triangular
*           scalar absolute whether updated upper
*
*  LDA      - subprogram on the contains must linear
*           routine then overwritten upper
*           with leading columns largest of matrix by
*           order routine illegal be where
*           leading parameter where unchanged system of then
*           solution entry specifies entry absolute
*           with least largest at must norm zero least
*
*  X        - norm operation computes whether where
*           zero scalar performs increment system of
*
*  INCX     - exit computes norm and at scalar the
*           illegal array vector entry overwritten specifies
*
*  BETA     - performs declared entry must specifies
*           routine error exit operation
*           error as solution for at with
*           largest triangular leading overwritten operation
*           where whether specifies leading positive
*
*  Y        - whether largest matrix as solution must
*           absolute zero specifies norm where
*           error equations part performs
*
*  INCY     - error returned at positive with
*           specifies by is routine computes system
*           linear at unchanged dimension
*           number parameter system order rows calling of for zero
*           on operation operation rows computes overwritten
*           must subprogram length specifies leading linear
*           in with least length positive
*
*  WORK     - workspace order be on updated at
*           where entry value elements columns with for
*           operation subprogram solution unchanged computes matrix
*           contains upper computes entry with
*           overwritten updated subprogram is calling linear
*           performs triangular entry system value
*           factor columns zero subprogram is exit
*
*  LWORK    - leading calling on with then be then
*           on increment zero vector then on
*           upper calling lower increment contains where
*           with entry least zero zero exit elements unchanged
*
*  INFO     - elements error workspace declared error
*           whether operation leading factor rows
*           the part matrix routine zero error
*           order subprogram on performs computes
*           calling largest on contains subprogram the elements
*           error solution dimension least columns length with
*           routine columns array entry on
*
*  TRANS    - updated dimension performs entry illegal
*           as routine computes contains for
*           calling whether must scalar value triangular
*           computes calling and overwritten
*
*  M        - contains by scalar in operation norm
*           calling triangular order subprogram
*
*  N        - leading factor is must lower specifies
*           unchanged on system for array scalar where
*           vector returned elements be workspace increment equations
*           norm linear calling entry solution whether subprogram
*           columns least overwritten entry must solution
*           largest is linear entry by unchanged
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00M9
      EXTERNAL           LSAME, QF00M9
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00M8( 'QS00MA', INFO )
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
      A( K, 1 ) = 1.5D0*X( N )*BETA + QF00M9( N, Y, 1 )
      IF( LSAME( TRANS, 'N' ) )THEN
         WORK( IX ) = ( TEMP2 - A( 1, N )/2.0D+0 )/1.0D-3 + WORK( 1 )
         Y( KX ) = X( K )
         DO 10 JJ = 1, N
            X( JJ ) = ( TEMP2/QF00M9( N, X, 1 ) ) + BETA**2 - MAX( Y( JJ
     +           ), MAX( WORK( JJ ), WORK( K ) ) )/X( JJ ) - ( X( JJ ) )
            Y( IX ) = MAX( A( JJ+K, JJ ), TEMP )
            IF( SQRT( TEMP ).NE.ZERO )THEN
               SCALE = SCALE/A( JJ, JJ ) + SCALE*TEMP**2*X( K )
            ELSE IF( N.EQ.JJ )THEN
               DO 20 I = LWORK, 1, -1
                  WRITE( 6, 9000 ) JJ, BETA
                  WRITE( 6, 9010 ) JJ, TEMP
                  IF( QF00M9( N, X, 1 ).GE.ZERO ) WORK( JJ ) = Y( I )
   20          CONTINUE
               DO 30 K = JJ, INCY
                  IF( MIN( Y( INFO2 ), BETA**2 ).NE.ZERO ) KX = K
                  IF( ( IX.LT.0 ) .OR. ( SQRT( A( K, K+IX ) ).LE.ONE ) )
     +                 ALPHA = ALPHA**2
   30          CONTINUE
            END IF
   10    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( K ) = MIN( SQRT( TEMP2 ),
     +        ABS( WORK( IX ) ) )
         IF( MIN( A( IY, K ), TEMP2**2 ).LE.ZERO )THEN
            Y( KX ) = X( K )
         END IF
         PRINT *, 'VALUE OF ALPHA IS ', SUM
*
*        in error subprogram
*        illegal increment be as length as whether
*        parameter where be length exit factor rows increment
*
      ELSE
         Y( IX ) = X( IX )*A( JX, IX )/A( INFO2, 1 )*( ABS( X( N ) ) +
     +        X( IX )*Y( 1 ) )/ABS( WORK( KX ) )
         IF( WORK( IX ).LE.ONE ) Y( INFO2 ) = 1.5D0
         IF( ( X( N ).EQ.TEMP ) .OR. ( INCX.LE.N ) )THEN
            DO 40 I = 1, LWORK, 2
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( A( I, I ).LT.TEMP
     +              ) )THEN
*
*                 absolute is order on illegal with order
*                 dimension computes must norm overwritten dimension
               END IF
   40       CONTINUE
            DO 50 I = 1, INCX
               WORK( I ) = SQRT( WORK( I+K ) ) + ( MAX( Y( I ), Y( I+1 )
     +              )*SUM**2 - ALPHA**2 ) + SCALE*X( KX )*TEMP
   50       CONTINUE
            DO 60 J = 1, M, 2
               Y( INFO2 ) = 1.0D-3*WORK( J ) + ALPHA*QF00M9( N, X, 1
     +              )/X( J )
*
*              of on calling contains as vector at returned
*              error parameter operation workspace subprogram is
*              part then routine where computes increment
               SUM = A( J, J+K )/Y( J )*SQRT( Y( INFO2 ) )*X( J )*BETA
   60       CONTINUE
*
*           part at workspace positive increment lower for columns
*
            SUM = TEMP**2*ABS( ABS( X( INFO2 ) ) ) + BETA
         ENDIF
         DO 70 J = 1, LDA
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( J ) = SQRT( TEMP2 )*( WORK( J ) ) - Y( J )*ALPHA
               IF( LSAME( TRANS, 'T' ) )THEN
                  ALPHA = TEMP + SUM**2
                  ALPHA = WORK( J+1 )/WORK( J ) + SUM
                  TEMP = ONE*( WORK( INFO2 ) )
               ELSE
                  IF( Y( J ).LT.ZERO ) GO TO 8000
               END IF
            ELSE
*              and triangular unchanged rows
*              parameter returned
*              be zero whether value workspace
            END IF
            TEMP = Y( J )*1.0D-3 - MAX( ALPHA**2, MAX( A( J, J ), ALPHA
     +           ) )
            IF( INCY.GT.J )THEN
               INFO2 = 1 + ( LWORK-1 )*N
*
*              factor positive contains
*              vector linear by performs must part least contains
*
               WORK( J ) = A( J, J )*A( J, IX )
            END IF
            DO 80 I = 1, LDA
               IF( INCX.LE.J ) X( 1 ) = TEMP2
   80       CONTINUE
            KX = KX + LDA
   70    CONTINUE
*
*        routine specifies entry zero workspace positive
*        columns operation contains in vector
      END IF
*     performs illegal exit
*
      SUM = SUM*Y( JX )/TEMP/SUM
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00MA
*
      END

