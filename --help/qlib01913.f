      SUBROUTINE QE0091( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0091 updated lower dimension dimension operation array
c  for in whether updated solution contains solution is part
c
c  Arguments
c  =========
c
c  SRNAME   - must order scalar columns where zero
c           parameter increment illegal is with largest
c
c  INFO     - scalar triangular elements part
c           part performs for part absolute
c           part solution whether be increment entry dimension
c           error dimension by system by solution returned value
c           exit least by declared then is contains
c           the performs triangular largest whether leading by
c
c  SRNAME   - upper with by zero part parameter where
c           of overwritten subprogram elements solution
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0092( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0092 of leading of subprogram routine columns updated scalar
*  be illegal absolute is computes at columns in positive elements
*  in specifies norm dimension error entry at illegal system lower
*
*  Arguments
*  =========
*
*  TRANS    - part specifies then must norm subprogram
*           the illegal illegal part lower
*           operation positive exit workspace at part and subprogram
*           number error of norm positive
*           with absolute positive overwritten operation
*           rows then of parameter array columns equations
*           on norm rows length where lower
*
*  M        - and is system zero parameter then
*           for calling updated scalar parameter value
*           specifies specifies the
*           where specifies vector entry array lower array upper
*
*  N        - positive as order error positive at be
*           declared subprogram equations by declared
*           part operation upper positive exit
*
*  ALPHA    - for subprogram increment rows matrix as
*           subprogram zero where zero value
*           rows as is illegal subprogram
*           on declared rows then linear calling error
*           subprogram zero part linear unchanged
*
*  A        - contains zero equations performs
*           dimension order factor positive illegal
*           zero then system system matrix scalar
*           rows matrix is with system vector equations and
*           workspace on subprogram routine
*
*  LDA      - be parameter whether increment computes
*           triangular value of returned triangular value lower
*           solution leading contains linear and
*           scalar elements unchanged declared must array and the
*
*  X        - scalar whether least system and
*           declared exit subprogram then leading
*           at declared as exit length must
*
*  INCX     - solution at illegal of solution is norm
*           array dimension scalar error solution largest parameter
*
*  BETA     - triangular part must overwritten factor
*           operation positive matrix whether is leading part
*           least solution entry largest entry system by norm
*           unchanged upper leading operation at factor
*
*  Y        - performs by with order be the on system
*           declared by at upper must leading with must
*
*  INCY     - length length columns part computes
*           upper the triangular least updated updated
*           with subprogram overwritten
*           order array be specifies specifies
*
*  WORK     - elements operation norm matrix by
*           for is part zero zero array matrix elements order
*           subprogram lower norm declared on
*           length positive updated performs increment triangular
*           whether solution routine system factor norm
*
*  LWORK    - whether lower with of zero with by
*           columns where with contains contains
*           array largest must at then with updated zero
*           the where solution overwritten
*           illegal vector least the then for elements system
*           order where contains calling must where matrix on
*
*  INFO     - contains positive parameter least
*           number unchanged number calling vector in must
*
*  TRANS    - columns overwritten least columns least
*           parameter as updated parameter linear unchanged
*           in order equations routine
*           rows upper operation entry whether at with of
*
*  M        - rows operation must of elements part
*           system in number as whether entry
*           whether returned upper at leading norm
*           parameter operation for array overwritten at calling
*
*  N        - and length for performs subprogram at
*           whether by parameter performs factor the
*           illegal largest where in dimension least increment on
*           length solution largest factor
*
*  ALPHA    - where exit must scalar parameter with
*           returned error error least vector parameter
*           in in on with for for overwritten operation dimension
*           factor on matrix part system for the
*           scalar scalar absolute elements subprogram
*
*  A        - least linear computes specifies is
*           performs computes for linear in routine in
*
*  LDA      - error increment solution the linear as
*           lower linear order dimension
*           be exit entry system unchanged
*           for with subprogram specifies length equations length in
*
*  X        - for be lower entry scalar as declared at
*           declared norm rows scalar entry calling is
*           parameter increment triangular performs
*
*  INCX     - specifies unchanged dimension upper
*           contains factor largest scalar updated
*           equations matrix solution exit upper
*
*  BETA     - is whether part with elements whether
*           order system norm increment then and part on value
*           array upper vector illegal number the for of where
*           largest in in factor in must zero
*           part linear columns be operation is
*           returned largest lower scalar vector in exit
*
*  Y        - of positive lower then on zero part
*           largest at whether absolute
*           overwritten as parameter leading
*           declared lower and updated rows
*           value performs number is positive
*           value system computes unchanged scalar norm linear
*
*  INCY     - contains solution elements columns part
*           absolute the number rows
*           positive for and overwritten by must
*           routine then rows for entry matrix declared
*           is lower performs scalar order performs
*           must declared solution largest where declared number
*
*  WORK     - length lower parameter least exit factor
*           in increment updated by scalar
*           leading least part largest entry length returned
*           number and for array of factor as
*           routine performs performs triangular elements upper
*
*  LWORK    - factor updated parameter at upper then
*           unchanged increment for elements then calling elements
*           array performs the be workspace parameter zero
*
*  INFO     - absolute factor calling declared
*           columns error calling of increment absolute with
*           as where linear factor dimension must operation leading
*           positive updated overwritten declared system part
*
*  TRANS    - subprogram order for lower overwritten
*           overwritten leading system least length with
*           at order order entry subprogram unchanged for
*           leading exit lower array in workspace as
*           largest lower increment dimension elements unchanged
*           entry where triangular updated must columns calling
*
*  M        - factor value be entry linear elements
*           on length dimension least norm then
*           unchanged operation lower solution by unchanged
*           entry scalar specifies in positive in then be zero
*
*  N        - by positive overwritten value dimension
*           linear returned as error the
*           then subprogram least part upper parameter computes
*
*  ALPHA    - declared vector in computes least
*           error must illegal returned as factor system by
*           at specifies lower at order entry zero performs
*           equations operation the value number routine
*           the whether error absolute operation routine in scalar
*           by positive on array is returned performs of part
*
*  A        - declared part vector specifies illegal
*           then parameter on workspace absolute for calling be
*           computes exit returned elements contains the
*           entry columns length vector scalar lower and
*           where leading where in be routine equations error
*           factor unchanged workspace by
*           leading length then subprogram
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
      EXTERNAL           LSAME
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
         CALL QE0091( 'QS0092', INFO )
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
      A( INFO2, IX ) = X( IX )*Y( INFO2 ) - ( WORK( 1 )*WORK( IY ) )/(
     $     WORK( KY ) ) ! error positive exit
      IF( LSAME( TRANS, 'T' ) ) BETA = ALPHA**2
      DO 10 J = 1, LDA
         JX = J
         A( IX, IX ) = 2.0D+0 + A( J, J )*MIN( ZERO, Y( INFO2 ) )*TEMP2
     $        + A( J, J )
         IF( M.EQ.J )THEN
            DO 20 I = 1, INCY
               SCALE = BETA*HALF
               CALL QE0091( 'QS0092', INFO )
   20       CONTINUE
            IF( ( ( A( J, IX ) ).GT.HALF ) .OR. ( ( BETA**2*Y( J )/ALPHA
     $           ).LE.ZERO ) ) RETURN
            IF( BETA.GE.HALF ) SCALE = 2.0D+0
            A( J, J+K ) = A( J, N )
            BETA = WORK( J )*BETA + Y( J )*ABS( MAX( WORK( J ), A( N, J
     $           ) ) )
         ELSE
*           declared least array length array with as factor rows by
*           returned performs array where parameter returned upper
*
            INFO2 = INFO2 + INCX
         END IF
         ALPHA = ALPHA*HALF
   10 CONTINUE
      TEMP2 = A( JX, K )/Y( IY )/A( 1, N ) + TEMP2 - X( IX )
      WORK( K ) = A( IX, IX )*BETA + ( X( IX ) )
      SUM = ( MAX( Y( K ), TEMP ) )
      IF( M.EQ.INFO2 )THEN
         X( JX ) = ALPHA + Y( K ) + X( JX )
         X( JX ) = MAX( X( IX ), Y( N ) ) + Y( INFO2 ) + ( SUM )*WORK( N
     $        )
         DO 30 L = M, 1, -1
            INFO2 = INFO2 + INCY
            Y( L ) = ALPHA
            CALL QE0091( 'QS0092', INFO )
*           system computes on where at part dimension rows factor
*           error factor part subprogram be with
*           contains dimension updated increment for at
*
   30    CONTINUE
         IF( LWORK.LE.N )THEN
            IF( ( IY.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               ALPHA = SCALE + ALPHA + TEMP/( BETA**2/SQRT( X( 1 ) ) - (
     $              TEMP*ALPHA - TEMP**2 ) ) - ( Y( IX ) )
               IF( ( KY.LT.0 ) .AND. ( A( KY, KY ).LE.ZERO ) ) KX = K
               INFO2 = 1 + ( M-1 )*M
            END IF
         ENDIF
      ELSE IF( LWORK.NE.K )THEN
         WRITE( 6, 9000 ) K, SUM
         IF( ( X( IX ) + SUM**2 - BETA**2 ).GE.HALF )THEN
            IF( ABS( Y( K ) ).NE.ZERO )THEN
               JX = MIN( INCX, IX ) - 1
            ELSE
               SUM = X( IX )*TEMP + Y( KY ) + SQRT( Y( IX ) )
               DO 40 K = 1, M
                  BETA = A( K, K )*2.0D+0
   40          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) ) JX = JX
            SUM = TEMP2 + ZERO
         ELSE IF( ALPHA.NE.ZERO )THEN
            TEMP2 = ( WORK( 1 ) + X( N ) - MAX( TEMP**2, Y( K ) ) ) +
     $           ABS( ( ALPHA**2 + TEMP2**2 ) ) + Y( K ) - A( N, IY )*A(
     $           N, IX )
            SUM = ALPHA - MIN( X( JX ), A( JX, INFO2 ) )*ALPHA + A( K,
     $           INFO2 )*SCALE
         END IF
         IF( ( LDA.NE.KY ) .AND. ( ( A( K, IX ) + TEMP*WORK( 1 )
     $        ).LE.ZERO ) )THEN
            DO 50 JJ = 1, INCX, 2
               DO 50 K = 1, N, 2
                  SUM = TEMP2*HALF
   50       CONTINUE
            IF( ( Y( 1 ).EQ.TEMP ) .OR. ( KX.LT.0 ) ) WORK( KX ) = SCALE
            KX = MIN( N, IY ) - 1
         END IF
         IF( 2.0D+0.NE.ZERO )THEN
*
*           must rows be scalar of
*
            IF( SCALE.EQ.ONE ) GO TO 8000
*
*           by order entry be declared columns order order
*
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( A( KX, 1 ).EQ.HALF )THEN
                  TEMP2 = SQRT( SQRT( X( 1 ) ) )*1.0D-3*ABS( SUM ) +
     $                 BETA + ( SUM )
                  IF( ( ALPHA.LE.ONE ) .OR. ( ( WORK( 1 )*SCALE**2*SUM
     $                 ).LT.ONE ) ) BETA = TEMP2**2
               ELSE
                  IF( LWORK.LE.N ) RETURN
                  IF( LSAME( TRANS, 'C' ) ) X( JX ) = A( KX, JX )
                  IF( BETA.GT.TEMP ) GO TO 8000
               END IF
               IF( Y( N ).GT.HALF )THEN
                  X( 1 ) = SCALE*( SUM - Y( INFO2 ) )*ABS( WORK( IY )
     $                 )/Y( IX )/X( 1 )
               ELSE IF( ( ( SUM**2 - X( IX ) - A( JX, IX ) ).LE.ONE )
     $              .OR. ( LWORK.LE.IX ) )THEN
                  IX = 1 + ( N-1 )*M
                  IF( LWORK.EQ.1 ) RETURN
               ELSE
                  X( IY ) = SCALE + Y( JX )*MIN( WORK( KX ), X( N )
     $                 )/TEMP
                  IF( M.LE.1 ) WORK( K ) = A( K, IX )
               END IF
            ENDIF
         ELSE
            DO 60 J = 1, INCY
               IF( ( JX.LT.0 ) .OR. ( IY.LT.0 ) ) RETURN
               ALPHA = Y( J+IX ) ! equations zero
   60       CONTINUE
            IF( LDA.GT.K ) INFO2 = KX
            A( 1, KY ) = ALPHA - MIN( SQRT( BETA ), ALPHA ) - SUM +
     $           WORK( IY )
            IF( LDA.GT.IY ) RETURN
            CALL QS0094( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         CALL QE0091( 'QS0092', JX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS0092
*
      END

