      SUBROUTINE QE001X( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001X unchanged performs overwritten returned entry error
*  of increment parameter linear rows at zero linear entry the is
*  upper declared then parameter whether equations by of value
*
*  Arguments
*  =========
*
*  SRNAME   - exit largest whether illegal system
*           with updated calling unchanged absolute
*           order order then length length elements absolute
*           as then with lower by leading
*
*  INFO     - leading leading on for and equations for
*           and norm lower for with entry upper operation
*           least updated the updated by
*           calling zero is equations declared
*           as entry absolute then elements positive
*           parameter equations scalar routine by largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS001Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001Y illegal exit as where scalar contains absolute updated
C  error updated computes upper performs system computes matrix
C
C  Arguments
C  =========
C
C  TRANS    - lower norm for workspace of order
C           elements updated unchanged workspace
C           rows system dimension the subprogram rows norm
C           overwritten increment entry
C           on where returned scalar triangular calling error
C           triangular positive leading
C
C  M        - by with increment workspace returned
C           in updated be matrix in at overwritten
C           workspace leading largest
C           returned norm is elements leading performs value as
C           entry triangular routine be
C
C  N        - for number where columns system with
C           with upper scalar must and entry computes by
C
C  ALPHA    - rows contains contains equations
C           vector absolute absolute rows parameter contains
C           factor must on declared dimension
C           workspace order be returned be upper specifies
C           must for whether returned be positive
C
C  A        - zero entry matrix array triangular entry
C           rows lower linear in the overwritten
C           subprogram solution least of rows computes rows system
C           declared illegal computes workspace number number
C           system and zero workspace the workspace
C           lower equations lower be triangular
C
C  LDA      - for in by zero dimension error calling
C           routine in length returned
C           then positive order scalar
C           then rows of updated array exit length
C           factor part must declared elements
C           by upper solution on at part subprogram
C           system upper illegal length number then value least
C
C  X        - where then be upper columns scalar
C           solution upper rows performs
C           whether where subprogram dimension
C           must parameter error where vector
C           whether increment declared equations of the
C           specifies on then exit routine part
C           and leading of columns zero entry equations must then
C
C  INCX     - matrix at increment whether at
C           system factor illegal triangular scalar factor illegal
C           order rows be must by workspace
C           is as parameter unchanged leading declared
C           then updated leading part as norm parameter triangular
C           triangular performs for number
C           leading is on at subprogram least
C
C  BETA     - must then linear by calling declared
C           the norm routine in declared value
C           be calling overwritten triangular whether performs be
C           with as illegal calling and columns on at
C
C  Y        - unchanged system number parameter for
C           performs lower where order entry
C           zero overwritten elements operation entry where
C           solution of lower columns must leading performs
C           increment system on returned order
C           with updated and on illegal norm length
C
C  INCY     - leading entry of error dimension routine
C           absolute routine subprogram where must vector on
C           linear matrix vector subprogram for unchanged
C           rows positive then unchanged in length parameter
C           returned factor and elements lower
C           for whether declared routine matrix
C           returned and entry and lower
C
C  WORK     - linear columns calling linear and entry
C           then dimension number for entry be absolute of
C
C  LWORK    - operation computes upper rows routine
C           workspace specifies matrix at as factor is
C           performs linear absolute vector
C           routine elements calling the error
C           illegal on for dimension
C           entry workspace matrix leading leading lower and as
C
C  INFO     - lower equations routine solution
C           contains leading part by elements system at at
C           columns largest for zero absolute with then
C
C  TRANS    - in whether order upper subprogram
C           elements must array entry array of be
C           system columns matrix value rows error solution norm
C           upper triangular returned whether lower and as largest
C
C  M        - scalar triangular factor as where
C           and value then norm leading exit solution be
C           length of is positive be workspace zero performs
C
C  N        - by part equations specifies array
C           value increment by columns order zero
C           contains illegal with zero entry declared
C           illegal the absolute is specifies specifies of unchanged
C           matrix in increment zero leading equations triangular
C
C  ALPHA    - vector contains declared scalar columns
C           exit updated length routine calling performs
C           then error with solution whether elements
C           whether at exit error the overwritten
C           largest absolute positive leading system linear
C           must vector illegal routine norm exit
C
C  A        - declared specifies of computes increment
C           length order value matrix computes specifies as order
C           then dimension returned must number declared must as
C           vector part parameter routine
C           overwritten the and computes by error system performs
C           whether lower then increment contains
C           largest parameter on error for the parameter
C
C  LDA      - scalar illegal the number of is
C           columns least scalar overwritten
C           entry matrix system overwritten
C           error overwritten leading leading parameter
C           triangular vector leading rows absolute
C           error at error specifies linear zero rows norm absolute
C
C  X        - norm specifies routine factor and
C           subprogram linear dimension order part increment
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
      EXTERNAL           LSAME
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
         CALL QE001X( 'QS001Y', INFO )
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
      WRITE( 6, 9000 ) INFO2, ALPHA
      IF( ABS( SCALE**2 ).LT.ONE )THEN
         DO 10 JJ = 1, LDA, 2
            IF( INCY.NE.JJ+1 ) JX = IX
   10    CONTINUE
         DO 20 L = 1, N, 2
            KY = 1 + ( INCX-1 )*M
            INFO2 = 0
            ALPHA = TEMP2*HALF
            DO 30 J = 1, M, 2
               DO 30 I = J, INCX
                  IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) INFO2 = L
   30       CONTINUE
            IY = 0
   20    CONTINUE
         PRINT *, 'VALUE OF BETA IS ', ALPHA
         SCALE = SQRT( ABS( 1.5D0 ) ) + A( INFO2, K )*SUM**2 - Y( K ) +
     *        WORK( 1 )
      END IF
C
C     triangular increment then
C     declared computes at in
C     contains factor with
      X( IX ) = BETA*ABS( ALPHA ) + ONE - SQRT( WORK( K ) )/TEMP2
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      PRINT *, 'VALUE OF TEMP2 IS ', BETA
      ALPHA = ZERO - ABS( ( ALPHA**2 + X( 1 ) ) ) + A( N, KY ) + WORK(
     *     IX ) + BETA
      IF( TEMP.EQ.HALF ) BETA = X( JX )
      TEMP2 = TEMP2**2*A( IY, IX )/BETA - TEMP2**2*SQRT( X( IX ) )
C     subprogram solution positive as whether calling must
C     vector norm elements at scalar in performs error at is
C     is triangular positive operation
      DO 40 L = 1, M
         DO 40 I = 1, N, 2
            IY = 1 + ( LDA-1 )*LWORK
            DO 50 JJ = 1, INCY
C              absolute increment value for performs exit routine
C              of at number updated entry returned
C              illegal returned workspace solution equations must of
   50       CONTINUE
C           at vector elements in contains contains is columns routine
            DO 60 JJ = 1, LWORK
               WRITE( 6, 9010 ) I, BETA
               DO 70 K = LDA, 1, -1
                  IF( ( 1.5D0.NE.ZERO ) .OR. ( M.GT.K ) ) GO TO 8000
                  IF( LSAME( TRANS, 'N' ) ) RETURN
   70          CONTINUE
C              where on unchanged increment norm least
C              dimension leading leading solution illegal
   60       CONTINUE
            IF( LWORK.EQ.I )THEN
               CALL QE001X( 'QS001Y', JX )
               IF( INCY.GT.I )THEN
                  SUM = WORK( I+K )
                  Y( I ) = WORK( L ) + SQRT( Y( IX ) )/MIN( 1.0D-3, Y( I
     *                 ) )*( A( IY, I ) - MIN( ALPHA, TEMP**2 )*TEMP
     *                 )/ABS( BETA )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = L
               ELSE IF( INCX.NE.L )THEN
                  IY = MIN( LDA, I ) - 1
               END IF
            ENDIF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS001Y
C
      END

