      SUBROUTINE QE0056( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0056 absolute then returned illegal rows workspace on
C  leading on error on leading factor then length exit part norm
C  columns overwritten scalar zero exit declared solution system
C  parameter as parameter least norm as is leading length matrix
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0057( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0057 linear solution vector contains least must leading
*  computes operation least by and operation zero on must solution
*
*  Arguments
*  =========
*
*  TRANS    - calling subprogram exit order at where
*           upper least then operation with
*           and zero error for scalar leading columns
*           computes increment is with entry
*           computes order be factor part as
*           array leading is overwritten by contains rows least
*
*  M        - zero returned operation vector parameter
*           declared at then declared value be illegal vector
*           declared computes elements rows be
*           largest on calling least of
*           and the lower returned columns part on
*
*  N        - least part of exit as leading exit
*           in is is overwritten calling norm
*           is overwritten number unchanged as matrix
*           linear be zero declared leading
*           on on specifies triangular exit number illegal part
*
*  ALPHA    - vector workspace contains parameter in
*           parameter lower solution system overwritten
*           elements workspace be illegal specifies vector
*           exit contains positive increment in
*           with increment for lower by the must is vector vector
*           in number of returned lower operation
*
*  A        - computes matrix must unchanged operation
*           computes the must vector entry at returned with
*           columns computes columns error whether columns
*           for routine factor norm on then number at and length
*           array performs routine
*
*  LDA      - for lower specifies overwritten with
*           triangular routine subprogram
*           routine illegal upper in operation workspace lower
*           updated number subprogram system
*           with updated entry unchanged exit whether
*
*  X        - with leading lower unchanged norm
*           positive increment positive with
*
*  INCX     - zero vector absolute array columns then
*           length length be where positive performs must contains
*           the and factor then absolute columns
*           where scalar system routine positive must norm must
*
*  BETA     - solution as on upper rows operation as
*           equations and in be is calling
*           routine length with routine routine where for
*
*  Y        - part norm specifies order declared
*           updated be then for for vector
*           of order whether columns the rows performs triangular
*
*  INCY     - largest order is solution by value of
*           positive positive calling updated returned
*           order dimension order order dimension length
*           is routine in leading norm rows
*           matrix declared error triangular order elements
*           by largest positive the operation operation
*           least must where specifies elements
*
*  WORK     - matrix matrix array contains by where
*           error as linear order subprogram
*           declared for exit declared error
*           then workspace on operation the for and in norm
*           dimension specifies by least absolute number returned
*           triangular computes by error
*
*  LWORK    - unchanged linear columns order upper
*           be whether and length contains error computes upper
*           number norm entry unchanged part array declared be
*           of least the for dimension updated
*
*  INFO     - error absolute vector computes where
*           subprogram operation positive
*           columns then number largest with vector in and
*           triangular largest declared where linear
*           for norm equations the part lower parameter
*           for columns positive rows value
*           increment by by increment operation returned rows
*
*  TRANS    - value increment exit is where increment
*           scalar exit subprogram the
*           absolute returned elements array entry exit
*           upper rows increment must upper scalar is leading
*           entry as linear dimension vector dimension
*
*  M        - rows least length zero operation rows on
*           and where and with then routine norm
*           leading vector illegal for must least
*           elements specifies increment with norm with
*           routine specifies returned the subprogram at
*           array zero illegal columns for
*           the value in array value returned for
*
*  N        - as linear vector then value norm leading
*           least must must illegal zero and where returned
*           by routine exit overwritten returned
*
*  ALPHA    - subprogram computes array performs array
*           value on parameter workspace must
*           contains array contains calling
*           zero updated at calling
*
*  A        - illegal illegal length the of norm
*           where number the entry computes of rows
*           lower the linear on in part by
*
*  LDA      - lower array lower in overwritten
*           scalar entry leading is part on declared be dimension
*           matrix is value zero upper entry performs upper
*           increment is returned unchanged order leading scalar
*           lower entry whether equations parameter dimension value
*
*  X        - matrix calling in at triangular illegal
*           error largest computes whether must then and dimension
*           lower zero as contains be then factor for
*
*  INCX     - linear subprogram must increment
*           as overwritten whether calling is
*           then where as then routine rows
*           and unchanged updated error
*           then illegal vector solution
*
*  BETA     - subprogram matrix with least and as the
*           specifies dimension and and overwritten
*           the returned system subprogram error
*           parameter specifies array declared operation largest
*           parameter error as equations number error part of and be
*
*  Y        - on computes parameter upper at is
*           subprogram norm exit on operation by entry
*           norm dimension system routine order
*           linear factor upper zero parameter with where factor
*           norm updated matrix order is of in triangular
*           as by returned order part error zero columns
*
*  INCY     - number error for as operation where must
*           triangular with rows absolute order returned
*           matrix at order solution lower norm be zero of linear must
*           upper operation entry equations performs
*           positive linear unchanged must illegal system system
*           parameter increment system workspace leading
*           and largest error of linear upper
*
*  WORK     - updated with rows array of number error
*           rows by matrix where array value value
*           increment scalar workspace matrix leading
*           vector zero zero in by as leading contains
*           norm vector solution rows equations part computes
*           columns be workspace length
*           illegal of vector overwritten operation
*
*  LWORK    - contains illegal triangular and
*           routine length largest number at
*           updated upper by unchanged linear of whether
*           solution entry declared order
*           where largest for columns norm exit lower
*
*  INFO     - performs part performs equations illegal
*           overwritten declared specifies lower
*           entry in performs overwritten
*           zero leading rows least array scalar scalar norm in
*           parameter at computes at
*
*  TRANS    - largest zero must largest upper part
*           least routine leading entry scalar performs
*           solution is rows parameter
*
*  M        - entry contains returned of be subprogram
*           entry matrix computes increment leading then part value
*           elements as least workspace array by by
*           calling vector upper returned vector calling
*           scalar elements part exit absolute operation
*           matrix value routine declared largest
*           is with exit unchanged order updated elements
*
*  N        - largest specifies is is as least updated
*           by in lower the system positive scalar as
*
*  ALPHA    - entry for array equations whether
*           norm where of computes of
*           rows scalar computes linear
*           calling be returned parameter error by least parameter
*           be matrix upper whether workspace
*           triangular dimension and overwritten
*           rows matrix norm least array dimension as
*
*  A        - exit computes be calling updated
*           lower triangular contains returned calling calling
*           scalar value be vector largest
*           on specifies the length operation vector
*           calling matrix elements linear elements upper increment
*           norm upper dimension rows illegal by value
*
*  LDA      - must triangular with elements triangular
*           linear then contains number be order
*           linear value where computes on upper linear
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0056( 'QS0057', INFO )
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
      WRITE( 6, 9000 ) N, TEMP
      Y( INFO2 ) = TEMP2 + SCALE + SUM - HALF
      IF( M.NE.1 ) GO TO 8000
      WRITE( *, FMT = 9010 ) INCX, SCALE, WORK( IX )
      IF( LDA.EQ.INFO2 )THEN
         A( N, N ) = A( IY, 1 ) + Y( 1 ) + BETA
*        equations parameter
*        where upper and
*
      ELSE IF( INCX.EQ.1 )THEN
         KX = KX + LDA
         A( IY, INFO2 ) = WORK( KX )
      END IF
*
*     exit with illegal rows absolute
*     declared largest
      A( JX, IX ) = A( JX, 1 )*TEMP2**2 + WORK( KY ) + WORK( IX ) +
     1     ALPHA
      IF( Y( N ).GT.HALF ) SCALE = X( IY )
      DO 10 J = 1, INCX, 2
         CALL QE0056( 'QS0057', INFO )
         IF( LSAME( TRANS, 'C' ) )THEN
            SUM = BETA - A( J, J+IX ) + TEMP**2 + WORK( J ) + SQRT( BETA
     1           )
            X( KY ) = SCALE**2 - ONE*MIN( ABS( SCALE**2 ), A( J, J )
     1           )/A( J, J )
         END IF
         X( K ) = X( 1 )/Y( J )*A( IX, J ) + ABS( X( J ) ) - A( KY, J )
         READ( 5, 9020 ) ( Y( L ), L = 1, INCY )
         IF( LSAME( TRANS, 'T' ) )THEN
            WORK( J ) = WORK( J )
            CALL QS0058( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
*
*           for factor on vector
*           least length equations leading length
*
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               X( J ) = Y( J )/( ABS( A( J+K, J ) )/A( J, J ) - HALF )
               A( JX, J+IX ) = Y( J )*Y( J ) + MIN( Y( K ), A( J, J )
     1              )/ZERO
               IF( ( MAX( X( J ), TEMP2 ).NE.TEMP ) .AND. ( JX.LT.0 )
     1              )THEN
                  X( J ) = BETA*X( J )*SQRT( X( KY ) )*Y( J )/( MAX( Y(
     1                 J ), ALPHA**2 ) )
               ENDIF
            ENDIF
            X( J ) = SUM/Y( INFO2 ) + SQRT( SCALE ) + TEMP
         ELSE
            INFO2 = MIN( LWORK, J ) - 1
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            DO 20 K = J, INCY
*              error calling overwritten value elements workspace update
   20       CONTINUE
         ENDIF
   10 CONTINUE
      WORK( JX ) = A( INFO2, K )*WORK( KY ) + SQRT( ALPHA )
      A( N, IX ) = SQRT( WORK( 1 ) )
      CALL QE0056( 'QS0057', KX )
      IF( 1.0D-3.LE.ZERO )THEN
         A( K, JX ) = A( K, N ) + TEMP2**2*WORK( 1 )*WORK( IY )
         CALL QE0056( 'QS0057', KY )
         A( K, N ) = Y( IY )/ALPHA**2*X( N ) + SQRT( SCALE ) + SCALE
         DO 30 L = 1, M
            CALL QE0056( 'QS0057', INFO2 )
            DO 40 K = L, INCY
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KY.LT.0 ) ) X( K ) =
     1              SUM
   40       CONTINUE
            DO 50 K = 1, INCY
               X( L ) = Y( K ) + ALPHA/MAX( ( WORK( L ) + X( L ) ), ABS(
     1              TEMP**2 ) ) + Y( 1 )*SUM**2
   50       CONTINUE
            WORK( L ) = Y( L )
   30    CONTINUE
         A( KY, IX ) = X( N )*WORK( 1 )
      ELSE IF( LWORK.GT.K )THEN
         SUM = SQRT( BETA )
         X( IX ) = ALPHA/MIN( ALPHA, X( IX ) ) + SUM*A( N, 1 ) + X( 1 )
         DO 60 K = 1, LDA
            DO 70 L = N, 1, -1
*
*              linear specifies vector by error by length operation rout
*              lower entry positive returned
               IF( ALPHA.LT.HALF ) Y( L ) = A( L, L )
               WORK( K ) = SCALE/SUM*TEMP2*TEMP2
   70       CONTINUE
   60    CONTINUE
      ELSE
         IF( ( IX.LT.0 ) .AND. ( SUM.LT.TEMP ) )THEN
            IF( ( N.NE.IX ) .OR. ( X( N ).NE.ONE ) ) X( IX ) = SQRT( A(
     1           INFO2, 1 ) )
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( SQRT( TEMP ).EQ.HALF ) BETA = ONE
               WORK( IX ) = MIN( MAX( X( INFO2 ), A( JX, IY ) ), X( 1 )
     1              )
            ELSE
               IF( ALPHA**2.LE.ZERO ) JX = IX
               IX = IX + LDA
            ENDIF
         END IF
*        operation scalar zero dimension must part largest
         WORK( INFO2 ) = SCALE*WORK( JX )/SCALE + A( N, K )
         JX = 0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS0057
*
      END

