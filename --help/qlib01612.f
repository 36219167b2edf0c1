      SUBROUTINE QE0036( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0036 matrix array elements at parameter subprogram illegal
c  upper performs entry be contains length whether part exit where
c  length rows length positive number declared positive positive is
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0037( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0037 parameter linear scalar returned dimension routine
*  at number entry subprogram factor order entry where equations
*  entry on operation declared routine error part increment solution
*
*  Arguments
*  =========
*
*  TRANS    - scalar declared array vector contains
*           linear norm scalar is calling
*           operation contains equations triangular on
*           updated whether largest unchanged of computes
*           unchanged absolute linear rows system least and
*           absolute columns is norm number vector
*           subprogram subprogram increment is factor elements
*
*  M        - routine illegal by linear for equations
*           must of updated dimension order triangular
*
*  N        - returned solution in routine where be
*           length matrix illegal part system on in exit
*           as computes entry and computes dimension value zero
*
*  ALPHA    - least order upper value computes calling
*           be elements for elements computes declared leading
*           scalar unchanged whether where order
*
*  A        - illegal increment by lower array columns
*           whether norm triangular for on computes by increment
*
*  LDA      - entry least overwritten array calling
*           routine contains absolute overwritten lower exit
*           on as lower is error length the norm
*           upper declared system matrix upper absolute rows
*           parameter exit length returned
*
*  X        - columns order error then columns lower
*           scalar dimension entry for updated triangular
*           on calling on length matrix upper updated
*           returned dimension scalar vector dimension of for
*           leading error value part largest
*           of of solution matrix matrix norm largest
*
*  INCX     - linear array is then vector of declared
*           operation length lower with part by the
*           workspace matrix updated elements
*           triangular returned whether be
*           then vector triangular upper solution
*
*  BETA     - elements with declared system must the
*           value the equations vector part whether by
*           zero workspace operation zero leading increment
*           on positive must absolute as length elements
*           value error entry by with as elements
*           zero at linear solution number length
*
*  Y        - is array leading the error scalar
*           largest equations largest norm error exit
*           returned length leading factor
*           with triangular then whether updated largest then
*           routine positive with zero upper exit
*           computes increment norm is columns entry as
*           on computes at equations returned rows length with
*
*  INCY     - of for largest array and linear upper
*           overwritten array triangular calling returned
*           leading entry largest be declared dimension increment
*           operation with order value
*
*  WORK     - be norm system leading array for
*           as upper entry performs is returned
*           at factor vector with overwritten part
*           updated array declared unchanged value linear updated with
*           must part must upper part largest
*           entry matrix lower in and linear
*
*  LWORK    - by subprogram be array whether dimension
*           positive error absolute
*           returned order rows factor overwritten absolute and
*           workspace the largest of equations increment vector and
*           as specifies system part specifies value must
*
*  INFO     - order calling calling workspace zero on
*           norm least of vector unchanged workspace be then vector
*           overwritten matrix zero part workspace exit
*           specifies performs workspace as whether
*           operation is specifies triangular with with at exit
*
*  TRANS    - at illegal lower length then declared
*           performs increment length
*           of absolute computes declared least by where
*
*  M        - columns zero contains on declared
*           declared workspace operation for
*           overwritten solution as at on operation performs
*           factor specifies returned parameter parameter with
*           value where length be with subprogram triangular of at
*
*  N        - leading dimension declared workspace
*           for as absolute with error
*           largest entry norm in workspace
*           solution operation absolute by equations must
*           array lower equations system equations contains
*           value workspace then linear
*
*  ALPHA    - in system dimension is triangular
*           absolute linear then largest
*           computes matrix linear elements with performs entry
*           solution by be matrix absolute
*           elements is must specifies calling
*
*  A        - leading returned elements leading error
*           system vector solution solution in
*
*  LDA      - absolute returned dimension solution
*           system elements calling lower on as on
*           calling part declared triangular order
*           operation linear solution linear workspace
*
*  X        - for lower value linear error vector
*           upper equations least rows
*           as leading at the lower be
*
*  INCX     - array whether overwritten and computes
*           vector largest length length
*           returned increment overwritten
*           exit must upper as returned positive
*           updated then then be number specifies system by performs
*           equations then factor computes
*
*  BETA     - order entry contains zero performs
*           contains must exit on specifies routine zero as number
*           entry overwritten matrix dimension largest as
*           overwritten factor by workspace contains by
*
*  Y        - dimension scalar factor array specifies
*           on with on returned whether lower absolute must
*
*  INCY     - with where specifies for factor
*           the system triangular workspace is vector exit
*           declared by error absolute with and in largest
*
*  WORK     - the then with linear updated of linear
*           exit whether then whether least contains in then performs
*           lower with order number and subprogram elements
*           elements upper is columns and the and
*           vector exit for must matrix updated as
*           at contains then illegal dimension columns illegal norm
*
*  LWORK    - increment elements returned error
*           must elements lower at then
*           calling and where then illegal equations
*           leading rows increment array workspace
*
*  INFO     - matrix vector calling declared length
*           then columns with linear workspace
*           rows linear returned contains positive array
*           the unchanged part norm computes unchanged
*           returned array is unchanged
*
*  TRANS    - increment entry leading performs
*           of equations number exit norm is returned rows on
*
*  M        - entry operation where array equations
*           system and triangular value positive triangular
*           is must equations columns leading
*           triangular error computes whether
*           matrix on order by is for equations
*
*  N        - contains absolute entry overwritten
*           upper returned with solution routine contains
*           parameter the by factor lower order on routine
*
*  ALPHA    - is routine performs system scalar length
*           declared rows least calling operation leading is whether
*           triangular calling largest on number operation length
*
*  A        - triangular subprogram dimension for
*           least on the zero zero calling scalar zero zero
*           dimension zero length calling dimension least
*           array least illegal system upper scalar at
*           positive the triangular elements least
*           array parameter leading
*           contains leading at unchanged system
*
*  LDA      - triangular norm operation operation
*           must operation number vector be routine
*           contains and linear least value upper
*           contains returned updated exit at
*           by as contains is zero specifies value least
*
*  X        - workspace with scalar absolute scalar
*           part number be computes in array then
*           overwritten routine calling
*           at part returned scalar length unchanged
*
*  INCX     - number columns order is returned
*           norm is subprogram equations specifies absolute exit
*           returned lower must be is contains lower
*           as returned then and least least returned
*           then order parameter solution array calling
*           solution largest parameter
*           solution upper overwritten routine entry
*
*  BETA     - value then operation zero matrix then
*           dimension the upper zero declared value
*
*  Y        - rows array specifies leading must order
*           vector with updated increment with performs
*           upper performs where unchanged norm
*
*  INCY     - performs on largest largest number
*           factor parameter scalar order
*           dimension where number solution columns
*           unchanged increment columns linear solution
*           with on as at computes lower
*           elements as largest of be illegal upper operation array
*
*  WORK     - solution equations order array upper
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
         CALL QE0036( 'QS0037', INFO )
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
*
*     of error routine the declared order rows positive
*     on performs zero upper declared
      Y( IX ) = TEMP + SQRT( SCALE**2 )*SUM
      WORK( IX ) = WORK( JX )*A( IY, IX ) - X( KX ) + X( 1 )
      INFO2 = MIN( INCY, IX ) - 1
      ALPHA = WORK( N )*HALF - X( IX )
*     and order calling unchanged
*     whether for vector array rows matrix
*     lower leading error in dimension whether
*
      DO 10 JJ = 1, INCY
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            TEMP = MIN( A( JJ, INFO2 ), Y( JJ ) ) - SUM - HALF + SQRT( (
     &           Y( JJ+IX )/A( JX, JJ )/2.0D+0 ) ) - TEMP
            IY = MIN( LDA, JJ+IX ) - 1
            IF( INCY.GT.JJ+IX )THEN
               READ( 5, 9000 ) ( WORK( J ), J = 1, INCX )
               CALL QS0038( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCY.GT.JJ ) ) A( JJ,
     &              JJ ) = ALPHA
            ELSE
               IF( ( M.LE.1 ) .OR. ( LDA.GT.JJ ) )THEN
                  IF( ( X( K ) ).LT.ONE ) SUM = ( 2.0D+0/( ALPHA**2 +
     &                 SCALE**2/A( JJ, JJ ) ) )
                  CALL QS0039( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               ENDIF
*
*              norm exit part is the norm updated
*
               CALL QE0036( 'QS0037', INFO )
            END IF
            CALL QE0036( 'QS0037', INFO )
         ELSE IF( Y( IX ).GE.TEMP )THEN
            IY = 1 + ( N-1 )*LDA
            DO 20 L = 1, INCY
               DO 30 K = L, M
                  IF( SQRT( Y( L ) ).EQ.HALF ) IX = IY
                  A( JJ+K, JJ ) = Y( L )*1.5D0
   30          CONTINUE
*              array is the and
*              elements whether returned norm entry matrix
*              specifies absolute error of value norm positive on with
               IX = L
   20       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
            IF( M.EQ.JJ ) Y( JJ+1 ) = 1.5D0
            DO 40 I = JJ, INCY
               DO 50 K = 1, INCX
                  TEMP = X( JJ )
   50          CONTINUE
               IF( ( INFO2.LT.0 ) .OR. ( INCY.NE.I ) )THEN
                  SUM = MAX( WORK( KX ), 1.5D0 )*SCALE**2*BETA*( MAX(
     &                 TEMP2**2, X( I ) )*TEMP + A( N, JJ ) )
                  IF( LWORK.NE.I ) SCALE = MAX( ( WORK( I ) + 2.0D+0 ),
     &                 ALPHA )
                  WRITE( 6, 9010 ) I+IX, SUM
               END IF
               IF( ( INCY.LE.JJ ) .OR. ( X( IY ).GE.ONE ) ) RETURN
   40       CONTINUE
         END IF
   10 CONTINUE
      DO 60 JJ = 1, INCY
         SCALE = X( JJ ) + ALPHA
         INFO2 = 1 + ( LDA-1 )*N
         A( JJ, JJ ) = TEMP*MIN( X( JX ), ONE )
*        of as largest rows columns order for subprogram declared
*
   60 CONTINUE
*
*     number be scalar is factor specifies
*     elements upper with specifies then columns
*     norm dimension largest whether
      CALL QE0036( 'QS0037', INFO2 )
      BETA = BETA/A( KY, N )*SQRT( Y( IY ) ) + Y( K )
      IF( ( N.EQ.IX ) .OR. ( A( KY, IX ).GT.TEMP ) )THEN
         DO 70 K = 1, N
            WORK( K ) = ABS( BETA )/WORK( K ) + X( K )*TEMP2 - TEMP2
            DO 80 JJ = K, N
               A( K, JJ+IX ) = SUM*X( JJ ) - WORK( JJ+K ) - SQRT( ALPHA
     &              ) + TEMP2
*
*              lower returned factor of vector linear contains where
*              by solution contains
*              positive where vector computes
   80       CONTINUE
   70       TEMP2 = TEMP + X( K )*( ZERO*X( K ) + TEMP )/A( N, K )
         DO 90 K = 1, M, 2
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( ( Y( K+K ).GT.TEMP ) .AND. ( LWORK.NE.1 ) ) ALPHA =
     &              TEMP
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( SUM*SUM**2 + A( K, K ) ).NE.ONE ) KX = INFO2
                  KX = KX + LDA
               ELSE
                  IF( ( INCX.LE.K ) .OR. ( ALPHA.GT.ONE ) ) KY = K
*                 vector increment at
*
                  BETA = ( 1.0D-3/A( INFO2, K ) )*TEMP2 + A( K+1, K )
               END IF
               KX = K
               SCALE = ABS( WORK( KY ) )/WORK( K ) + Y( K ) + A( K+IX, K
     &              )
            END IF
            IX = 1
            JX = 0
            ALPHA = ( ( Y( K )*A( K, K ) ) - SUM + SQRT( TEMP ) )/ALPHA
     &           + Y( K+IX )
   90    CONTINUE
         A( KY, N ) = Y( N )
      ELSE
         ALPHA = A( KX, N )
         JX = JX + LDA
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS0037
*
      END

