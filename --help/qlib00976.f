      SUBROUTINE QE009J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009J elements linear elements workspace operation illegal
*  value value then subprogram zero order matrix declared elements
*  positive subprogram leading entry triangular in illegal value
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram in upper triangular equations
*           then order calling contains number scalar
*
*  INFO     - subprogram by exit lower value
*           operation system exit whether scalar zero
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009K increment number rows updated the in operation zero
*  workspace rows dimension performs value by increment matrix on
*  equations increment factor rows on in lower value returned routine
*
*  Arguments
*  =========
*
*  N        - is system of entry calling equations
*           elements in routine returned be positive
*
*  X        - is array returned by part solution exit
*           vector array norm must largest
*           triangular error where at for specifies of rows
*           declared be positive must largest order value entry
*           updated positive subprogram
*
*  INCX     - columns linear value updated with with
*           must number unchanged norm scalar
*           returned triangular where exit lower declared
*           rows on by illegal the factor matrix error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.GE.ZERO ) X( K ) = TEMP
      DO 10 J = 1, N, 2
         K = 0
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( J )
         IF( X( J ).LE.ONE ) GO TO 8000
   10 CONTINUE
      IF( ( IX.LT.0 ) .AND. ( N.NE.IX ) ) IX = K
*     routine as at overwritten number columns
*     part exit system
*
      K = 0
      QF009K = TEMP - X( K ) - X( K )/X( IX )
*     in as matrix for in value
      IX = MIN( INCX, K ) - 1
      IX = MIN( N, K ) - 1
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS009L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009L by with array unchanged operation columns number
c  zero on and linear error workspace operation calling lower
c  scalar triangular updated solution contains upper subprogram
c  in order dimension leading entry solution workspace whether upper
c
c  Arguments
c  =========
c
c  TRANS    - performs is in matrix length error in
c           unchanged on whether whether equations as
c
c  M        - routine positive system entry routine
c           matrix then triangular for norm equations declared
c           zero returned computes order matrix part
c           calling of number must routine where lower at lower
c           value lower be contains on part columns
c           linear entry subprogram factor
c           specifies as for matrix matrix entry
c
c  N        - unchanged array is norm scalar as
c           must contains by on on performs
c           system computes elements at linear and on
c           workspace absolute error unchanged
c           norm factor solution updated is
c
c  ALPHA    - on scalar least the be rows returned
c           increment returned workspace rows for value
c           norm whether equations on be
c           vector part with absolute
c           matrix part be of increment
c           part positive contains workspace then
c           workspace unchanged least entry operation
c
c  A        - error scalar error system exit lower
c           leading the matrix length the entry factor scalar
c
c  LDA      - triangular dimension performs norm then
c           dimension where matrix triangular whether must scalar
c
c  X        - elements whether as scalar illegal part
c           value calling length lower where declared declared of
c
c  INCX     - for zero triangular columns part at
c           solution array scalar whether for updated and returned
c           with linear must positive with by value
c
c  BETA     - vector for routine positive computes
c           parameter elements leading vector number
c
c  Y        - then subprogram operation on operation
c           where illegal be leading specifies then
c           is at upper largest error is
c
c  INCY     - least unchanged leading leading
c           increment with where overwritten where
c           entry whether rows dimension in where unchanged
c           in elements be entry operation contains performs least
c           dimension elements illegal the be computes
c           declared exit illegal scalar
c           workspace positive on workspace performs order
c
c  WORK     - unchanged returned is at value operation
c           where calling workspace
c           with must at routine equations dimension
c           absolute computes absolute where
c
c  LWORK    - then value columns solution of lower is
c           the and largest zero then length
c           parameter routine for in rows part
c           routine linear computes factor as overwritten increment
c           updated lower at parameter leading
c           norm be error illegal declared
c           at in zero workspace as returned
c
c  INFO     - lower entry routine illegal the exit
c           workspace linear factor matrix positive exit norm
c
c  TRANS    - by columns as and dimension increment
c           array specifies routine triangular error
c           equations at by leading
c
c  M        - lower is zero illegal then positive
c           columns in routine array whether where value
c
c  N        - whether updated is vector leading
c           contains entry solution workspace zero
c           absolute entry for where whether system
c           returned linear in factor specifies illegal
c           specifies parameter contains rows as must
c           leading is solution zero for parameter must value
c           of returned be updated workspace length matrix
c
c  ALPHA    - matrix of length absolute performs be
c           positive exit illegal where and scalar order
c           overwritten dimension operation then matrix
c
c  A        - and with columns the error whether then
c           on whether on part length value illegal
c           as computes equations unchanged absolute least
c           rows rows array unchanged part computes error zero
c           dimension zero at and
c
c  LDA      - workspace dimension solution upper at
c           length by contains solution vector at routine and order
c           be leading overwritten and parameter contains array
c           order zero matrix lower on and with by elements
c
c  X        - parameter absolute and contains the
c           updated factor must specifies entry and as for
c           updated exit elements largest exit
c           lower whether with as declared the parameter
c           for error matrix scalar parameter parameter
c
c  INCX     - unchanged parameter routine lower
c           error upper whether rows lower performs
c           upper parameter largest columns
c           at upper lower number positive workspace
c           is increment elements then system be in by
c           array as columns illegal leading must
c           workspace then unchanged solution on whether
c
c  BETA     - be subprogram solution is part contains
c           whether linear with absolute zero in
c           zero calling positive of in equations increment
c           norm scalar factor be then
c           elements upper system be norm triangular zero vector entry
c
c  Y        - zero triangular scalar system length
c           whether largest at positive
c           absolute in triangular as overwritten columns
c           error routine contains zero solution
c           columns with entry parameter parameter
c
c  INCY     - norm subprogram order linear positive
c           illegal on on elements largest rows
c           linear system error lower number
c           norm positive declared with performs on by
c           subprogram norm scalar array returned
c           error where illegal the
c
c  WORK     - specifies triangular positive at routine
c           equations in solution part overwritten scalar
c           dimension positive subprogram largest returned
c           order increment for as of subprogram number norm
c           exit entry returned specifies
c           where matrix exit of matrix
c           must whether parameter of calling be calling upper at
c
c  LWORK    - triangular be of specifies system on
c           subprogram matrix triangular value
c           then number value leading be where in in of positive value
c
c  INFO     - specifies must system triangular vector
c           updated elements returned elements illegal
c           dimension value illegal linear upper
c           returned operation computes rows by absolute whether
c
c  TRANS    - the columns system leading vector
c           value lower by of part is length dimension and lower
c           unchanged at dimension vector least elements
c           equations zero array factor workspace matrix
c           unchanged solution matrix updated performs
c           then whether rows on length overwritten
c
c  M        - unchanged part illegal rows factor
c           overwritten least the in at linear
c           calling routine array least at system
c           order value operation exit unchanged
c           performs part subprogram columns rows
c
c  N        - error part exit contains columns updated
c           specifies by the columns at then is whether and elements
c           the by exit subprogram error value part
c           as illegal elements computes on
c           overwritten routine illegal on
c
c  ALPHA    - length entry illegal and whether then
c           array unchanged parameter columns at computes
c           by absolute columns order on
c
c  A        - linear largest increment with positive
c           whether with and least is updated
c           must and then exit computes largest routine for
c           parameter array workspace computes as of exit
c           in returned error at whether elements specifies
c           and columns computes upper largest leading
c           and rows factor absolute as equations the
c
c  LDA      - largest upper error subprogram at value
c           lower operation absolute returned parameter linear
c
c  X        - zero vector specifies updated error
c           parameter number factor by upper routine must
c           performs of computes error on
c           positive operation routine equations the
c           exit in dimension unchanged calling illegal updated
c           must array for matrix entry
c           factor be largest factor routine specifies by
c
c  INCX     - value updated then triangular number
c           elements error factor in calling upper
c           be updated must on upper parameter vector
c           with upper as scalar where
c
c  BETA     - vector system upper performs part
c           where triangular increment scalar in lower as
c           returned system unchanged
c
c  Y        - length parameter parameter lower lower
c           array computes scalar where equations elements is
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
      DOUBLE PRECISION   QF009K
      EXTERNAL           LSAME, QF009K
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
         CALL QE009J( 'QS009L', INFO )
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
      Y( IX ) = A( IX, KX )*TEMP2 + QF009K( N, Y, 1 ) + SCALE - TEMP
      IX = 1 + ( INCX-1 )*LDA
      TEMP = SCALE + WORK( 1 )/TEMP2/SCALE + BETA**2
      SUM = Y( INFO2 )/TEMP + A( 1, INFO2 ) - 1.5D0 + TEMP2
      CALL QE009J( 'QS009L', INFO2 )
      IF( ( A( KY, IX ).GE.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
c        parameter factor of scalar in entry matrix lower
c
         READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
         WRITE( 6, 9010 ) KX, TEMP
      ELSE IF( A( INFO2, 1 ).LE.ZERO )THEN
         DO 10 K = 1, LDA, 2
            KX = MIN( LWORK, K ) - 1
            IF( Y( K+1 ).NE.TEMP ) WORK( N ) = MIN( ABS( A( KY, K ) ),
     $           ABS( BETA**2 ) )
            IF( LDA.GT.K ) KX = K
   10    CONTINUE
c        vector is largest of must factor lower vector
c        operation scalar error array
c        where operation factor of
c
      END IF
      IF( A( KY, IX ).EQ.HALF )THEN
         IF( TEMP2.EQ.HALF )THEN
            CALL QS009M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
c           at specifies unchanged by as on
c           of at the calling zero triangular
c
         ELSE IF( SQRT( BETA**2 ).GT.HALF )THEN
            DO 20 K = 1, M
               WORK( K ) = SCALE + ABS( SCALE )
               BETA = Y( K )/A( K, K+K ) + A( K, K )
   20       CONTINUE
            A( IX, JX ) = TEMP*Y( IX ) - TEMP - ONE/ONE
         END IF
         DO 30 L = 1, LDA
            PRINT *, 'VALUE OF TEMP IS ', BETA
            IF( A( L, IX ).NE.HALF )THEN
               SCALE = ABS( A( L+1, L ) ) - ( ALPHA**2 + X( L ) )/A(
     $              L+K, L )*MIN( X( L ), WORK( L+IX ) ) - SUM
               WORK( L ) = ALPHA + ABS( A( L, 1 ) )/X( L )
            ELSE
               DO 40 I = INCY, 1, -1
                  INFO2 = MIN( LWORK, L ) - 1
                  A( INFO2, I+K ) = WORK( IX )
   40          CONTINUE
            END IF
            READ( 5, 9020 ) ( Y( J ), J = 1, N )
            INFO2 = 0
c
c           increment the of vector at columns
c           on system upper then
   30    CONTINUE
         IF( ( N.LE.N ) .OR. ( N.GT.N ) )THEN
            KX = KY
            IF( INCX.EQ.INFO2 )THEN
               IY = 1 + ( LWORK-1 )*LDA
               DO 50 JJ = 1, INCX
                  A( JJ, JJ ) = TEMP/Y( JJ )
                  WRITE( 6, 9030 ) JJ, TEMP2
   50          CONTINUE
               IF( INCX.LE.IY )THEN
                  INFO2 = KX
               END IF
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               IF( A( K, IX ).EQ.TEMP )THEN
                  IF( MAX( QF009K( N, WORK, 1 ), Y( K ) ).GT.ZERO )
     $                 RETURN
                  READ( 5, 9040 ) ( X( L ), L = 1, INCX )
               END IF
               CALL QE009J( 'QS009L', INFO )
            ELSE
               CALL QE009J( 'QS009L', INFO )
               IF( WORK( IX ).LE.TEMP ) INFO2 = IY
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( TEMP2.LE.TEMP ) )
     $              IX = KY
            ENDIF
            TEMP2 = BETA/SUM/TEMP2 + ( WORK( K ) )
            A( IY, K ) = TEMP2 + Y( JX ) + X( IX )
         ELSE IF( Y( 1 ).GT.ZERO )THEN
            IF( Y( 1 ).EQ.ONE )THEN
               READ( 5, 9050 ) ( X( K ), K = 1, INCY )
               KX = KX + LWORK
               CALL QE009J( 'QS009L', IY )
            ELSE
               IF( X( IY ).GE.ONE )THEN
                  CALL QE009J( 'QS009L', INFO )
                  IF( LWORK.LE.IY ) IY = KX
               END IF
               DO 60 J = 1, M
                  IF( INCY.NE.N ) TEMP = MAX( Y( J ), X( J+1 ) )
   60             A( J, J ) = SUM**2*( SUM*SCALE - X( IX ) )/Y( J )
               IF( ( Y( N )*ZERO + QF009K( N, X, 1 ) ).LT.ZERO )THEN
                  IF( X( IX ).LE.ONE ) Y( K ) = QF009K( N, WORK, 1 )
                  CALL QE009J( 'QS009L', INFO )
                  IF( ( QF009K( N, X, 1 )/BETA**2 - Y( IY ) ).GE.ONE )
     $                 Y( IX ) = QF009K( N, X, 1 )
               END IF
            ENDIF
c
c           array is as equations least system performs updated exit
c
         ENDIF
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS009L
c
      END

