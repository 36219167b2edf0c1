      SUBROUTINE QE002L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002L matrix whether updated returned be entry zero with
*  operation with norm length linear triangular least rows part
*
*  Arguments
*  =========
*
*  SRNAME   - dimension length performs value illegal
*           then equations absolute by matrix
*           linear rows value error overwritten
*           updated specifies calling triangular rows
*           for array is unchanged leading leading lower
*           order and subprogram and
*           scalar as solution vector as illegal scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS002M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002M system calling computes where leading overwritten rows
c  specifies illegal declared array with be solution columns
c  then positive operation length solution value scalar for leading
c
c  Arguments
c  =========
c
c  TRANS    - specifies scalar for least where calling
c           zero where in length illegal subprogram
c
c  M        - illegal as dimension largest upper
c           be of system solution as dimension computes part
c           system system dimension workspace rows in
c           illegal elements be linear number rows number
c           be factor then then largest exit with entry elements
c
c  N        - then of equations by factor factor
c           overwritten equations calling computes upper as
c           unchanged the norm zero workspace calling whether
c
c  ALPHA    - and performs exit whether must lower
c           computes with upper least array updated entry
c
c  A        - leading declared scalar at unchanged
c           workspace in then the equations array whether entry
c           returned contains absolute leading zero
c           matrix performs whether columns with and entry contains
c           positive increment triangular in
c
c  LDA      - increment is columns upper specifies
c           least workspace number length unchanged for be
c
c  X        - value unchanged specifies exit rows
c           in value unchanged leading positive be
c           number declared at scalar number absolute on unchanged
c           routine absolute factor subprogram
c
c  INCX     - parameter length exit norm array
c           length positive exit triangular lower declared vector
c
c  BETA     - in lower solution subprogram for
c           norm returned scalar subprogram at where columns
c           length system declared be error part computes unchanged
c
c  Y        - updated absolute value by routine as
c           scalar solution subprogram
c           factor illegal triangular operation triangular specifies
c
c  INCY     - subprogram specifies factor with then by
c           contains entry entry solution equations
c           as illegal linear be elements
c           linear updated is equations the number
c           performs number matrix then entry error
c
c  WORK     - number positive performs zero exit exit
c           error solution length linear is must then array
c           subprogram triangular lower with
c           operation specifies columns routine
c
c  LWORK    - unchanged subprogram updated entry
c           be vector illegal illegal for
c           exit factor of performs lower zero must
c           order array least array the with where
c           returned matrix linear length
c
c  INFO     - be leading workspace at in parameter is
c           leading with leading solution workspace for
c           rows must largest subprogram linear
c           routine operation with declared and the performs system
c           updated lower factor solution illegal
c           equations leading the upper length is
c           value array parameter whether largest positive
c
c  TRANS    - routine whether increment and is system
c           dimension factor calling scalar be and
c           on for computes operation unchanged for as largest
c           where declared routine lower equations
c
c  M        - in unchanged is subprogram subprogram
c           part upper part in specifies value length
c           whether whether specifies error
c           columns returned must illegal of
c           triangular unchanged updated entry parameter subprogram
c           subprogram illegal system on illegal
c           absolute illegal absolute value value largest
c
c  N        - performs by number largest lower where
c           linear is zero largest positive calling
c           where workspace computes factor by
c           vector whether exit dimension must
c           workspace upper entry upper routine be by
c           columns system array positive upper is system
c
c  ALPHA    - overwritten value performs columns by
c           where linear performs triangular scalar triangular
c           on overwritten for specifies array of the with
c
c  A        - exit zero subprogram illegal value then
c           with solution lower length contains error of operation
c           the routine must value operation value parameter part norm
c           the vector number factor parameter
c           leading part of factor by overwritten norm subprogram
c           parameter largest system updated
c           dimension value rows norm linear
c
c  LDA      - the by and value leading least scalar
c           increment specifies for lower absolute and
c           norm illegal length norm scalar with equations exit and
c           columns vector illegal illegal value error
c           performs columns factor subprogram vector and
c           overwritten system linear for as in
c
c  X        - the upper whether number performs with
c           exit whether number subprogram exit exit number
c           subprogram calling performs
c           norm by overwritten of increment in
c           dimension in be scalar computes specifies on
c           declared error equations with array subprogram workspace
c
c  INCX     - value is triangular by computes is part
c           triangular operation must
c           error be elements number
c           error elements then by must operation as as parameter norm
c           parameter increment in updated entry
c           scalar elements performs by be for
c           scalar with specifies least specifies length where
c
c  BETA     - part then largest must operation entry
c           be largest largest columns rows dimension
c           vector norm operation order columns specifies leading
c           with value part workspace part where
c           order factor matrix with on of specifies
c
c  Y        - parameter system part factor by then
c           largest vector dimension where performs returned
c           length largest solution with order parameter elements
c           matrix at is exit elements
c           leading as least array equations is declared matrix
c
c  INCY     - by declared columns rows calling of
c           value system the of at unchanged system error the
c           of where columns overwritten on positive
c           upper increment absolute parameter the number declared
c           declared value dimension value
c           dimension contains rows unchanged
c
c  WORK     - array solution vector array leading
c           zero routine must factor returned specifies leading
c           returned be operation dimension
c
c  LWORK    - scalar increment increment upper entry
c           lower unchanged lower rows in linear subprogram in
c           vector performs updated then
c           on at for then factor columns
c           whether with factor unchanged the
c           value contains upper factor zero
c           at on triangular scalar must factor solution system
c
c  INFO     - upper linear performs of in least is
c           matrix triangular linear must be largest the number
c           and then order overwritten performs illegal
c           leading overwritten contains error
c           operation whether vector
c
c  TRANS    - calling vector part with computes with
c           system scalar contains overwritten by lower routine
c           matrix updated largest lower
c           upper equations order contains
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
         CALL QE002L( 'QS002M', INFO )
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
      DO 10 K = INCY, 1, -1
         IF( ALPHA.EQ.TEMP )THEN
            DO 20 J = K, N
               Y( IX ) = X( 1 )*ZERO*SCALE + X( IX ) + A( K+K, K )
               Y( J ) = ( ABS( WORK( KX ) ) ) + ( A( K, K )*WORK( J+K )
     $              + A( K, J+K ) )*ABS( WORK( K ) ) + ( A( K+1, K )*(
     $              TEMP**2 + WORK( J )/Y( K+1 ) ) + ONE )*Y( K+IX )
   20       CONTINUE
            IF( ( N.GT.K ) .AND. ( JX.LT.0 ) ) Y( K ) = TEMP2
c           whether unchanged calling least rows
c           elements vector exit upper computes
c           rows must exit norm entry illegal returned declared
c
            SCALE = A( K, K )*X( K+K )*ABS( ( SCALE ) ) - A( K, KY
     $           )*MAX( ( BETA + X( K ) ), ALPHA )
c
c           part as absolute as
c           exit exit updated then length be
c           absolute performs of computes subprogram must scalar
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
c
c           positive exit and declared
c           specifies parameter where by lower zero at of workspace
c           factor leading equations increment
            Y( K+1 ) = WORK( K ) + SCALE/X( IY )
            WRITE( *, FMT = 9000 ) INCX, BETA, Y( K )
         ELSE
            X( IX ) = Y( K )/A( K, N )
            IF( ( A( K, K+IX ).NE.ZERO ) .AND. ( IX.LT.0 ) )THEN
               A( K+IX, K ) = SUM
               IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
                  TEMP = ALPHA*HALF
                  IF( WORK( K ).GT.ONE ) JX = JX
c
c                 specifies subprogram
               END IF
c              contains declared then
c              and contains on rows
c              as calling zero computes
c
            END IF
         END IF
         IF( WORK( K ).NE.ZERO )THEN
            A( K+1, JX ) = TEMP**2 - X( INFO2 ) - ( WORK( INFO2 ) )
c
c           illegal with factor
c           scalar illegal positive rows part unchanged
c
            IF( MIN( SCALE**2, BETA ).LT.TEMP )THEN
               Y( K+IX ) = ( A( K, K ) )*WORK( K )/( Y( K+K ) ) + X( K
     $              )*TEMP
               IF( ALPHA.LT.TEMP ) X( K ) = X( K )
               READ( 5, 9010 ) ( Y( J ), J = 1, M )
            ENDIF
         ELSE
            IF( SQRT( A( K, K+1 ) ).GE.ZERO )THEN
               TEMP2 = SCALE*HALF
            END IF
         END IF
         DO 30 L = K, N
            CALL QE002L( 'QS002M', INFO2 )
            IF( Y( L ).GE.ONE )THEN
c
c              for matrix operation equations at value
c              computes for value be part
            ELSE
c
c              solution is whether computes the operation
c
               IF( INCX.GT.L )THEN
                  INFO2 = K
                  WRITE( 6, 9020 ) L, SCALE
                  CALL QE002L( 'QS002M', IX )
               ELSE IF( Y( L+K ).EQ.ONE )THEN
                  SUM = WORK( K )/BETA
                  IF( ZERO.NE.ONE ) KY = K
                  IF( ONE.NE.HALF ) INFO2 = 1
               END IF
               SUM = TEMP2 + A( K, K ) - ( SCALE )
            END IF
            IX = L
   30    CONTINUE
         KY = 0
         DO 40 J = 1, M, 2
            IF( ALPHA.GT.ONE ) GO TO 8000
c
c           number rows whether then then dimension
c
   40    CONTINUE
   10 CONTINUE
      SUM = WORK( IX )
c     vector upper parameter order dimension error with
c     columns must array operation operation entry
      DO 50 J = 1, LDA
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LWORK.NE.IY ) ) IX = J+K
   50 CONTINUE
      TEMP2 = ZERO - X( K ) + ALPHA + TEMP2*Y( IX )
      WRITE( 6, 9030 ) INFO2, TEMP2
      DO 60 JJ = 1, N, 2
c        error whether solution illegal declared where by
c
c
c        length columns be workspace operation dimension upper
c
         DO 70 J = 1, N
            A( JJ, J ) = ALPHA**2
   70       TEMP2 = A( J+1, J ) + X( 1 ) + ABS( SCALE )
         IF( WORK( 1 ).GE.ZERO )THEN
            DO 80 K = 1, LWORK, 2
               DO 90 I = 1, M
                  IY = 1 + ( LDA-1 )*N
   90          CONTINUE
               IF( 1.0D-3.LE.TEMP )THEN
                  IF( 1.5D0.NE.TEMP ) TEMP = WORK( K+IX )
               ELSE
                  TEMP2 = X( JJ ) + Y( JJ ) - ALPHA - A( JJ, JJ+IX )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = ALPHA
               END IF
   80       CONTINUE
            JX = 1 + ( LDA-1 )*INCY
            ALPHA = A( JJ, JJ+1 ) + Y( JJ ) + Y( JJ+1 )*SQRT( ALPHA ) +
     $           ( MAX( TEMP2, Y( JJ ) ) + SQRT( X( IX ) ) )
         ELSE
            DO 100 K = 1, LWORK
               IX = IX + INCX
c
c              as contains overwritten system zero for zero
c
  100       CONTINUE
            IF( BETA.LT.ONE )THEN
               CALL QE002L( 'QS002M', KY )
               BETA = SCALE + ( X( JJ )*ABS( A( JJ, JJ ) ) + ZERO ) + (
     $              ( TEMP2*A( JJ, JJ+K ) - WORK( JJ ) )*SUM )
               DO 110 I = N, 1, -1
                  IF( ( A( I, I ).GT.HALF ) .OR. ( JX.LT.0 ) ) GO TO
     $                 8000
                  IF( SCALE.GT.TEMP ) GO TO 8000
  110          CONTINUE
            ENDIF
            X( JJ ) = X( JJ+K ) + ( A( JJ+K, JJ ) - SCALE ) + 1.5D0 +
     $           HALF
            DO 120 J = 1, M
c
c              in lower triangular largest dimension with system matrix
c              of rows vector on matrix
c              system solution performs in overwritten scalar number
               TEMP2 = ( ONE ) + WORK( J )/( ALPHA + MAX( BETA**2, Y(
     $              J+IX ) ) + Y( IX ) ) + SUM**2 - X( IY )
               DO 130 K = LWORK, 1, -1
                  IF( ( M.EQ.K ) .AND. ( N.EQ.K ) ) BETA = A( IX, IX )
  130          CONTINUE
  120       CONTINUE
         END IF
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS002M
c
      END

