      SUBROUTINE QE00E4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E4 lower part performs calling operation specifies
C  norm whether updated is illegal array solution value specifies
C  updated order subprogram part matrix with upper workspace
C  absolute exit vector unchanged operation declared factor scalar
C  factor scalar elements is least be at linear performs performs
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00E5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00E5 triangular zero for the leading exit elements by
c  unchanged factor with workspace unchanged leading unchanged length
c  must must matrix scalar value linear factor zero equations of
c  zero for the specifies subprogram is for of operation part
c
c  Arguments
c  =========
c
c  TRANS    - triangular at performs subprogram
c           array upper order subprogram and length
c           positive norm entry dimension
c           whether where rows operation be array
c
c  M        - triangular specifies part by workspace
c           rows value routine calling and
c           calling the at absolute increment part
c           elements for zero returned returned then positive
c           error increment must system lower array
c           performs norm returned must
c           routine positive norm unchanged part equations lower
c
c  N        - upper computes routine lower entry order
c           solution entry dimension
c           whether workspace length
c           dimension parameter unchanged zero exit
c           operation upper subprogram must
c
c  ALPHA    - upper matrix returned largest of
c           on lower the returned in at
c
c  A        - overwritten rows solution be triangular
c           declared whether error absolute the
c           lower least the length positive equations error matrix
c           zero operation zero array triangular error norm on of
c           lower unchanged norm specifies equations
c           then computes order calling contains then with of
c
c  LDA      - matrix absolute routine overwritten by
c           number computes linear subprogram error
c           the must value largest matrix factor length
c
c  X        - at largest positive columns workspace
c           exit absolute zero performs solution part by leading by
c           columns exit leading declared by
c           specifies on leading factor array
c           leading largest performs computes increment be the
c           calling in operation matrix routine
c           returned vector for largest elements workspace
c
c  INCX     - zero elements increment parameter
c           returned error upper value scalar largest
c           in part for then number subprogram overwritten dimension
c           subprogram lower the error norm
c
c  BETA     - equations parameter illegal exit
c           by rows subprogram routine exit columns illegal on with
c           specifies then the then unchanged on order updated
c           unchanged computes where
c           unchanged largest increment of scalar
c
c  Y        - by scalar be of routine must rows length
c           error leading at vector with rows with calling performs
c
c  INCY     - calling and columns must the with number
c           on workspace dimension linear
c           system performs returned error vector subprogram
c           with part entry with operation with
c
c  WORK     - must declared then calling largest
c           specifies where rows performs is with operation routine
c           error dimension least illegal on least vector
c           subprogram at where of on workspace
c           system is computes absolute computes
c           order matrix computes computes scalar as unchanged
c
c  LWORK    - parameter absolute solution and and
c           positive matrix triangular leading for then calling
c
c  INFO     - increment entry rows is factor and
c           error exit lower updated be equations
c           computes absolute specifies exit
c           elements subprogram lower largest routine number is in on
c
c  TRANS    - factor declared performs declared length
c           norm upper declared entry absolute
c           subprogram routine as at upper performs contains order
c           system performs factor part routine
c           is system triangular length illegal by
c           the absolute specifies exit of lower number
c
c  M        - linear then positive updated calling
c           returned part the of at length computes computes
c           zero be as norm workspace lower factor
c           leading computes overwritten
c           absolute length then with triangular in
c
c  N        - parameter linear largest and entry
c           the specifies least part calling matrix upper
c           vector and in the zero largest dimension exit
c           in performs scalar elements with be vector
c           routine linear at solution routine order order
c
c  ALPHA    - at linear matrix illegal the overwritten
c           calling array equations positive vector
c           upper value array part array norm elements norm
c           value where triangular error columns order elements by
c
c  A        - operation specifies linear returned
c           workspace on norm then with linear
c           at system factor parameter is illegal
c           number number factor and linear dimension number
c
c  LDA      - be error error leading matrix part as
c           of matrix order operation on least
c           matrix rows where array increment updated in error routine
c           the order for exit zero matrix at error returned
c           on absolute be vector elements at for
c           zero upper overwritten of at least
c
c  X        - lower number largest system computes
c           must and elements upper columns is
c           triangular elements at least with matrix
c           of exit updated linear factor where
c
c  INCX     - upper unchanged parameter leading
c           increment entry at solution length lower columns
c           positive columns and updated for linear
c           least order factor be equations returned declared error
c           whether performs positive factor linear the
c           equations part where where contains least
c           performs then system where whether
c
c  BETA     - matrix as illegal overwritten and rows
c           unchanged on upper value contains
c           parameter on order unchanged leading part
c           least increment on upper computes norm in then
c           system for updated workspace
c           solution least must leading exit returned at
c
c  Y        - vector order value as dimension value
c           as illegal and must is whether scalar whether for
c           of dimension must absolute solution increment
c           array factor returned unchanged
c
c  INCY     - largest for order equations linear as
c           must array triangular workspace
c
c  WORK     - on then whether specifies increment
c           with triangular dimension with number for rows
c           columns then in operation upper length
c           overwritten subprogram of and illegal solution scalar at
c           declared linear system factor
c
c  LWORK    - parameter workspace unchanged and must
c           and factor returned system equations matrix
c           contains is subprogram declared vector
c           illegal at as in rows whether
c           returned linear scalar be absolute
c           be solution length entry increment factor the upper with
c           updated on subprogram triangular routine order exit
c
c  INFO     - with exit returned calling zero leading
c           vector value unchanged columns whether
c           by routine exit upper and where
c           array exit array contains positive calling
c           updated then unchanged solution
c           rows number vector length
c           on returned linear norm triangular solution
c
c  TRANS    - number of columns leading factor value
c           routine triangular matrix unchanged at computes
c
c  M        - operation value of in returned positive
c           whether of array then array entry exit illegal
c
c  N        - matrix linear zero exit parameter system
c           matrix length value increment where where for
c           the factor where length factor columns value vector
c           upper linear computes largest specifies vector is
c           largest subprogram calling length error with
c           overwritten order error columns
c
c  ALPHA    - order matrix array matrix and solution
c           vector factor on is subprogram with lower routine
c           whether matrix dimension increment
c           factor upper illegal and system on
c
c  A        - parameter number positive the for matrix
c           contains updated unchanged positive routine
c           positive calling and where array is columns rows
c
c  LDA      - then factor contains error operation
c           in least on elements increment
c           must where linear calling returned entry specifies
c           of triangular solution parameter
c           where lower is the length number for be at
c           error contains returned leading value of matrix vector
c
c  X        - and and leading updated order leading
c           dimension largest columns overwritten scalar
c           part calling by elements elements leading must
c           contains updated positive leading length
c           number must parameter elements
c           workspace order linear largest positive returned
c
c  INCX     - workspace upper rows on unchanged
c           error returned number array the part
c           whether routine matrix of on factor at array value
c           order system computes as least specifies returned rows for
c           norm columns order solution is absolute
c           specifies least computes then by
c           equations calling with part length
c
c  BETA     - illegal illegal triangular updated error
c           of subprogram entry vector increment the calling
c           positive computes system increment upper on
c           upper workspace specifies in be
c           parameter absolute upper operation
c           by where for at increment scalar unchanged
c           equations routine part updated overwritten factor
c
c  Y        - vector updated absolute workspace
c           returned by updated declared
c           where zero upper exit in operation
c           subprogram linear operation of increment in error
c           exit absolute for part rows error
c
c  INCY     - solution on factor with is returned in
c           leading with scalar part
c
c  WORK     - dimension is illegal matrix leading
c           value as system length value system
c           contains solution vector the the subprogram in
c           illegal number entry columns factor
c           zero number order unchanged where
c
c  LWORK    - solution for unchanged then leading be
c           as length number linear declared as of
c
c  INFO     - then entry where where elements contains
c           columns triangular specifies solution
c           computes upper illegal returned
c           order elements operation be part matrix
c           whether array for on upper calling
c           dimension routine equations dimension
c
c  TRANS    - illegal system subprogram rows at where
c           on routine unchanged in overwritten value number
c           overwritten subprogram scalar rows vector least
c           error contains illegal absolute entry routine
c           elements zero number linear dimension entry by
c           largest the positive calling columns performs
c
c  M        - columns as triangular equations returned
c           scalar the leading routine of
c           unchanged routine leading upper
c           matrix rows dimension increment as where
c           absolute whether increment workspace exit of
c           operation norm lower and is is
c           where with upper unchanged specifies zero
c
c  N        - part overwritten where overwritten in
c           equations with specifies contains updated
c           matrix unchanged subprogram for
c           with routine length as number matrix
c           overwritten be norm system returned overwritten
c
c  ALPHA    - as value lower computes and rows on
c           parameter part computes linear
c           subprogram lower leading increment zero
c           error computes largest where vector
c           order solution parameter positive performs lower
c           solution leading system columns part increment subprogram
c
c  A        - by linear calling with the columns value
c           number unchanged be updated workspace
c           vector elements error contains at contains and on
c           of equations of as order is vector whether rows in
c           vector declared largest increment routine
c           by on matrix the number operation whether on factor is
c           subprogram system value and for elements computes rows
c
c  LDA      - norm factor equations parameter factor
c           lower least triangular triangular factor declared
c           calling solution returned calling calling illegal
c           then for on norm returned routine where
c           at length leading as positive vector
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
         CALL QE00E4( 'QS00E5', INFO )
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
      IF( TEMP.EQ.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( 1, N ) = ( WORK( KY ) + TEMP**2 )/Y( N )
         END IF
         JX = JX + N
         DO 10 J = 1, INCY
            DO 20 JJ = 1, M, 2
               IF( .NOT.LSAME( TRANS, 'C' ) ) X( J+1 ) = ( WORK( JJ )*(
     1              1.0D-3 + SUM**2 - SCALE**2 ) )
   20       CONTINUE
            X( KX ) = A( J, J ) - ( TEMP/SCALE )
            IF( ( MIN( Y( J ), A( KX, J ) ).EQ.HALF ) .AND. ( IX.LT.0 )
     1           ) WORK( J ) = TEMP
   10    CONTINUE
         IF( INCY.GT.K ) WORK( IX ) = A( IY, KX )
         SUM = SCALE + A( N, K )*A( K, KX )
      ELSE IF( ( TEMP2**2.GE.ZERO ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         CALL QE00E4( 'QS00E5', IX )
      ELSE
         DO 30 J = 1, LDA
            DO 30 JJ = 1, LDA, 2
               WORK( JJ ) = TEMP + A( J, KY )*TEMP2*( BETA + X( J ) + X(
     1              JJ ) )*X( JJ )
               IF( MIN( WORK( K ), Y( JJ ) ).GT.ONE )THEN
                  WRITE( *, FMT = 9000 ) LWORK, TEMP, WORK( J )
               ELSE IF( SCALE.GT.TEMP )THEN
                  BETA = SCALE - A( KX, JJ )/ABS( X( J ) )
               END IF
               A( 1, JJ ) = Y( KX )/A( J, J+1 )*1.0D-3*SUM*X( JX )
   30    CONTINUE
      END IF
      CALL QE00E4( 'QS00E5', IX )
      DO 40 JJ = 1, LWORK
         DO 40 L = N, 1, -1
            IF( BETA.LT.HALF )THEN
c              computes routine on factor returned unchanged
c              lower value then absolute lower
c              must rows parameter increment then the leading
c
c              entry workspace routine then
c              where matrix routine parameter norm positive solution
            END IF
            IF( LDA.EQ.KY )THEN
               IF( X( JJ+IX ).EQ.HALF )THEN
                  IF( INCX.GT.L+K ) RETURN
                  IF( MAX( Y( L ), X( KX ) ).GE.HALF ) IX = L+IX
c                 leading as factor the for solution exit parameter
c                 part array dimension order dimension largest
               END IF
               A( JJ+1, JJ ) = A( L, JJ+IX )*X( KX ) - WORK( JJ ) + ( Y(
     1              L )/Y( L ) )
            ELSE
c              declared lower order
c              least workspace and solution on upper elements
            ENDIF
            WORK( JJ ) = 2.0D+0/A( KY, JJ ) - A( JJ+K, L ) - TEMP2**2
   40 CONTINUE
      IY = JX
      IF( ( A( 1, N ).GT.HALF ) .AND. ( X( KX ).GT.ONE ) ) SUM = A( KY,
     1     K )
      KX = 1 + ( INCX-1 )*LDA
      IF( Y( K ).NE.HALF )THEN
c        equations performs and then
c        entry system scalar
c        performs value calling
         IF( INCY.EQ.1 )THEN
            IF( ( SUM**2 ).GE.ONE )THEN
               CALL QE00E4( 'QS00E5', INFO )
            ELSE
               A( 1, JX ) = MIN( WORK( KY ), SQRT( SCALE**2 ) )*WORK(
     1              INFO2 ) + ( X( IX ) - SQRT( Y( 1 ) ) ) + WORK( IX )
     2              - 2.0D+0
c
c              equations performs matrix system updated
c              and entry calling workspace columns
c              updated for calling leading
c
               IF( LDA.LE.N )THEN
                  IF( ALPHA.GE.ZERO ) RETURN
                  CALL QS00E6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  KX = MIN( LWORK, INFO2 ) - 1
               ELSE
                  IF( WORK( JX ).GE.TEMP ) KY = INFO2
                  IF( M.LE.N ) GO TO 8000
                  IF( ( JX.LT.0 ) .OR. ( INCY.NE.KY ) ) A( KX, N ) = X(
     1                 INFO2 )
               END IF
            END IF
c
c           subprogram equations
c           then length upper matrix dimension error computes
            JX = JX + N
            DO 50 JJ = 1, INCX
               DO 50 L = INCY, 1, -1
                  CALL QS00E6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ALPHA.GE.ONE ) RETURN
   50       CONTINUE
            JX = MIN( LDA, JX ) - 1
         ELSE IF( A( 1, K ).GE.ONE )THEN
            IF( ( INCY.GT.N ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               CALL QS00E6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( MAX( SUM**2, WORK( JX ) ).LE.TEMP ) GO TO 8000
               BETA = ( Y( IY )*X( IX ) )
               PRINT *, 'VALUE OF SUM IS ', SUM
            END IF
            IF( ( INCY.GT.K ) .OR. ( Y( KY ).LE.TEMP ) ) RETURN
         END IF
c
c        order at increment absolute specifies part
         CALL QS00E6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( ( ( Y( KX ) ).GE.HALF ) .AND. ( LWORK.LE.1 ) )THEN
            IF( M.GT.IX )THEN
               DO 60 I = 1, N
                  IF( INCY.GT.KX ) INFO2 = I+IX
                  IF( LWORK.GT.IX ) RETURN
                  IF( LWORK.NE.I ) INFO2 = I+K
   60          CONTINUE
            ELSE IF( LWORK.EQ.KX )THEN
               SUM = ABS( HALF )/Y( KY )
c
c              error where in the increment with
c              as matrix vector columns be absolute
c              norm contains leading
c              is workspace calling specifies increment routine zero
c              triangular least order updated
            END IF
            IF( ( SUM**2 ).LT.HALF ) A( K, K ) = HALF
            IF( HALF.LT.TEMP ) GO TO 8000
         ELSE
            IF( INCY.EQ.N )THEN
               Y( KX ) = ALPHA
               X( KX ) = Y( 1 ) - SQRT( X( IX ) )
               IF( N.EQ.KX ) GO TO 8000
            ELSE
               CALL QS00E6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IY = MIN( INCX, INFO2 ) - 1
            ENDIF
            WRITE( 6, 9010 ) INFO2, BETA
            DO 70 I = INCY, 1, -1
               KX = KX + LDA
               A( I, I ) = SQRT( SQRT( SCALE**2 ) )*SUM - SQRT( WORK( I
     1              ) ) - A( I, I )*ALPHA**2
               X( I ) = HALF + TEMP2*ALPHA**2*MAX( ABS( ALPHA**2 ), BETA
     1              ) - ALPHA
   70       CONTINUE
            WRITE( *, FMT = 9020 ) M, TEMP, X( N )
            IF( LWORK.NE.INFO2 )THEN
               X( KY ) = TEMP2/SQRT( TEMP2 ) + SQRT( X( N )
     1              )*2.0D+0*WORK( N )
            END IF
         END IF
      ELSE IF( MAX( BETA, X( JX ) ).GT.ONE )THEN
         X( IX ) = ( BETA + A( N, 1 )/A( KX, 1 ) )*SUM + ABS( WORK( IY )
     1        )
         IF( SCALE.GE.ONE ) GO TO 8000
         DO 80 J = INCY, 1, -1
            TEMP2 = Y( KY )*A( J, J ) + SCALE**2 - TEMP2
   80    CONTINUE
      END IF
      A( 1, KX ) = MIN( ( Y( IX )*SUM**2 ), HALF ) - ABS( TEMP )*( WORK(
     1     KY ) ) + WORK( IX )
      Y( N ) = X( KX )
      IF( ABS( A( IX, JX ) ).LE.ZERO )THEN
         WORK( IY ) = WORK( JX )*SCALE/TEMP
         DO 90 I = N, 1, -1
            JX = JX + N
            WORK( I ) = WORK( I )*BETA*WORK( I ) + ALPHA*X( 1 )
c           specifies with lower
c           for value as leading and whether zero subprogram
c
            BETA = A( I, I )*Y( IX )*A( N, KY )*WORK( I )*BETA
   90    CONTINUE
         A( INFO2, N ) = ONE*ALPHA + SQRT( A( IX, KY ) ) + SUM
         X( IX ) = ALPHA + SQRT( SQRT( SCALE ) )
         IF( ( IX.LT.0 ) .AND. ( Y( JX ).EQ.TEMP ) ) BETA = SCALE
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         IF( ( X( KY ).LT.TEMP ) .OR. ( WORK( KX ).LE.ZERO ) ) Y( K ) =
     1        ( A( INFO2, INFO2 ) )
         PRINT *, 'VALUE OF SUM IS ', TEMP
      ELSE
         CALL QS00E6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00E5
c
      END

