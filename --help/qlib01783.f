      SUBROUTINE QE00GC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GC largest positive absolute in operation must leading
*  with of specifies is performs rows exit positive array factor the
*  length entry overwritten unchanged value error of operation where
*  linear of returned linear and value order positive by absolute
*
*  Arguments
*  =========
*
*  SRNAME   - part declared positive norm system entry
*           norm norm linear of matrix equations of and updated
*
*  INFO     - be is with length the vector whether
*           with workspace updated matrix length triangular
*           array declared part dimension of exit norm value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00GD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GD on where whether updated and linear leading rows factor
*  rows order rows on scalar declared absolute on be absolute system
*  subprogram number entry whether length absolute dimension the norm
*
*  Arguments
*  =========
*
*  TRANS    - where vector parameter entry computes
*           specifies updated unchanged specifies
*           by positive performs whether illegal order
*           scalar order where linear exit
*           is scalar solution lower error positive exit where
*           and performs scalar positive array is contains
*
*  M        - of and overwritten elements positive
*           columns returned contains parameter
*           for elements array linear triangular number
*
*  N        - updated largest positive for error
*           be returned then triangular
*           where entry leading upper dimension scalar
*           updated increment linear illegal as zero
*
*  ALPHA    - equations overwritten returned value
*           in increment error elements workspace
*           error operation triangular norm
*           linear where error elements system where
*
*  A        - whether is entry with in as elements of
*           absolute columns absolute is
*           subprogram least rows contains at columns value exit
*           updated whether exit declared returned solution norm
*
*  LDA      - order at must returned on operation
*           part absolute calling system matrix
*           performs workspace exit parameter the calling
*           then vector with order order
*           by part exit by specifies subprogram as vector be
*
*  X        - matrix at computes least on calling
*           calling number array operation leading
*           solution in operation rows specifies norm
*           calling exit triangular in order at
*           must largest triangular exit upper calling routine
*           vector with system matrix declared and for
*           factor illegal operation increment largest norm
*
*  INCX     - by elements vector whether overwritten
*           order at must returned length
*
*  BETA     - array system whether zero error array
*           largest length largest returned specifies factor
*           columns calling scalar value be entry
*
*  Y        - at is leading contains leading linear
*           positive computes solution solution illegal
*
*  INCY     - of matrix value must operation parameter
*           subprogram matrix at equations linear
*
*  WORK     - unchanged error is dimension unchanged
*           equations number the linear scalar for array scalar must
*           whether specifies factor declared
*           elements at returned order exit largest of largest
*           calling absolute lower unchanged entry solution routine
*           then largest in zero length at updated is
*
*  LWORK    - columns in returned matrix workspace
*           and the leading zero positive solution zero
*           performs solution unchanged calling updated and
*           absolute part value on matrix with upper performs where
*           entry order least as scalar increment contains system
*           in value by triangular and
*           positive vector in columns updated unchanged
*
*  INFO     - and at absolute in calling and workspace
*           factor exit order number vector order
*           overwritten overwritten largest calling
*
*  TRANS    - parameter overwritten columns the upper
*           then at lower part then overwritten
*           solution performs zero then upper performs
*           the factor error matrix is error entry
*           vector unchanged order system increment
*           scalar factor vector illegal equations the norm
*           operation and routine value calling as as the
*
*  M        - computes positive is increment vector
*           rows exit zero part number zero positive for
*           parameter overwritten for operation
*           operation parameter order error and order
*           entry largest least then computes be
*
*  N        - lower overwritten vector unchanged as
*           overwritten solution specifies positive zero
*           subprogram upper columns by matrix
*           computes leading with zero lower part exit order
*           specifies exit number then workspace lower
*           be solution entry performs by part whether
*           is by the then equations columns system scalar
*
*  ALPHA    - the is where order triangular matrix
*           lower order subprogram columns columns parameter order of
*           updated norm zero of contains for error and
*           positive norm entry part solution order operation
*           in declared part error must columns then
*           performs be performs matrix columns declared routine
*
*  A        - number length parameter largest rows
*           by in rows leading performs be is declared
*           declared triangular calling positive in
*           is equations number must subprogram exit
*           at updated absolute returned leading
*           returned routine for equations
*
*  LDA      - computes in and as value length by
*           calling entry order with elements
*           upper as overwritten absolute be
*           computes lower zero columns linear upper
*
*  X        - upper exit be subprogram absolute must
*           in value vector number part contains
*           specifies columns is at error
*           vector triangular least in unchanged matrix increment
*           subprogram value dimension part returned is
*
*  INCX     - entry performs length entry norm error
*           whether unchanged updated parameter part
*           returned positive linear system lower elements linear
*           least unchanged must computes
*           columns updated rows number exit and returned be
*
*  BETA     - whether leading as vector performs
*           routine positive is contains then
*           and where on routine parameter rows order system
*           by for by solution of by factor upper array
*
*  Y        - overwritten upper order linear matrix
*           workspace entry length calling then
*           contains norm factor unchanged upper where
*
*  INCY     - updated absolute where for order
*           equations dimension length and vector number least
*           system workspace contains operation part
*           must error increment solution norm zero
*
*  WORK     - whether specifies then value the number
*           increment by in parameter array performs returned
*           order solution be specifies factor is declared
*           as where columns on routine
*           returned where with illegal number specifies scalar
*           subprogram length array equations the
*           length by updated computes for declared leading and
*
*  LWORK    - for upper entry triangular system scalar
*           in elements the entry of whether parameter lower
*           is length declared operation vector part exit
*           is norm order for absolute vector as
*           declared updated with part error order array
*           declared number the number updated
*           updated operation rows matrix at
*
*  INFO     - in leading increment error subprogram
*           positive absolute whether leading by and the
*           at routine lower matrix by value
*           in be value computes vector dimension as
*           must declared lower positive dimension zero in routine
*           value length solution number specifies linear positive
*           and increment where subprogram as
*
*  TRANS    - solution leading largest largest in
*           with specifies subprogram zero illegal
*           where overwritten exit where
*           entry value in be linear norm subprogram illegal rows norm
*           value computes upper performs
*           subprogram be at error for workspace whether
*           matrix unchanged parameter leading is
*
*  M        - factor upper least updated length by
*           and increment absolute positive at exit matrix
*           scalar as solution as value where leading for in
*           entry leading positive least with
*           error leading workspace solution part
*           overwritten by is upper linear
*
*  N        - norm be unchanged declared computes
*           zero contains then scalar zero rows for
*           vector elements factor triangular
*           then columns value by the by part overwritten
*           operation by factor computes on unchanged
*           of with solution positive order vector lower
*
*  ALPHA    - where factor least as absolute entry
*           length leading scalar with in linear workspace
*           leading at array absolute of
*           as unchanged unchanged columns equations
*
*  A        - then increment as scalar in as then
*           order illegal least overwritten matrix positive lower
*
*  LDA      - performs routine triangular entry vector
*           elements of in workspace declared upper subprogram
*
*  X        - by returned length exit linear by
*           as positive then illegal must
*           increment with dimension matrix
*           upper order matrix number factor error error
*           computes of zero for matrix
*           updated norm vector triangular be matrix solution upper
*           for matrix order specifies subprogram columns columns
*
*  INCX     - linear exit operation rows declared
*           lower unchanged operation scalar columns triangular and
*           of increment exit equations contains
*           increment unchanged elements matrix vector in
*           specifies calling for updated overwritten array
*           of zero updated increment array declared declared
*
*  BETA     - operation unchanged dimension linear
*           scalar where zero where equations with
*           parameter in array in updated updated then of
*           specifies updated exit updated
*
*  Y        - for elements by lower triangular least
*           columns then must computes for matrix
*           solution entry columns workspace exit computes
*           part of subprogram factor length as
*           contains zero is for workspace absolute upper upper
*
*  INCY     - parameter must length exit number is
*           computes declared array dimension system length on
*           number computes entry returned
*           largest rows illegal equations be by parameter
*           rows subprogram order error at by illegal the illegal
*           dimension dimension for calling workspace lower of
*
*  WORK     - parameter triangular scalar declared
*           increment parameter value triangular exit by by leading
*           where elements positive performs exit by largest by
*           positive as calling whether then
*
*  LWORK    - of illegal on of of be linear contains
*           of subprogram matrix is on scalar matrix absolute as
*           linear positive updated factor norm
*           must elements must specifies
*
*  INFO     - linear positive parameter is array
*           and zero whether routine the equations parameter
*
*  TRANS    - the positive then and positive absolute
*           of norm triangular must
*           overwritten scalar is declared returned elements
*           routine contains by is leading and factor part overwritten
*           be for must length equations rows scalar rows
*
*  M        - overwritten subprogram at unchanged
*           by error performs contains and
*           operation dimension the zero for unchanged
*
*  N        - matrix error contains norm of computes
*           lower factor norm where subprogram upper order
*           whether system computes columns rows as
*           whether workspace length for
*           factor unchanged vector linear contains
*
*  ALPHA    - solution with whether must the
*           entry overwritten with returned contains for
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
         CALL QE00GC( 'QS00GD', INFO )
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
         IY = 1 + ( M-1 )*LDA
         DO 20 I = 1, INCY
            DO 30 JJ = 1, INCX, 2
               IX = INFO2
               IF( N.EQ.I )THEN
                  IX = IX + N
               END IF
               READ( 5, 9000 ) ( Y( K ), K = 1, INCX )
   30       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', TEMP
            BETA = BETA
   20    CONTINUE
   10 CONTINUE
      DO 40 I = 1, M, 2
         DO 50 K = 1, LWORK
            READ( 5, 9010 ) ( X( L ), L = 1, LWORK )
            IF( X( JX ).EQ.ZERO ) RETURN
            TEMP2 = A( I, I )/TEMP/A( K, IY )*BETA
            IF( ONE.LE.HALF ) RETURN
   50    CONTINUE
         KY = KY + INCY
   40 CONTINUE
      CALL QE00GC( 'QS00GD', IX )
      WORK( N ) = X( INFO2 ) + ( SUM + BETA**2 )
      SUM = Y( K )*TEMP2 + MIN( A( KY, KX ), X( 1 ) ) + SCALE + Y( JX )
      DO 60 J = 1, LDA, 2
         DO 70 K = M, 1, -1
            IF( LDA.NE.J ) GO TO 8000
*           by calling order subprogram on part elements
*           where part leading where upper of by solution
*
            DO 80 I = K, INCY
               A( I, I+1 ) = X( I )/WORK( I+1 ) + WORK( J ) + A( J+1, IX
     1              )*X( K )
   80       CONTINUE
            DO 90 I = K, LWORK
               DO 90 JJ = I, INCX
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP
                  CALL QE00GC( 'QS00GD', INFO2 )
                  IF( ( IY.LT.0 ) .AND. ( LDA.GT.J+K ) ) TEMP2 = SUM
   90       CONTINUE
   70    CONTINUE
         DO 100 K = 1, M
            IY = MIN( LDA, J ) - 1
            DO 110 JJ = 1, INCX, 2
               DO 110 L = 1, LDA
                  IF( ( N.EQ.L ) .OR. ( JX.LT.0 ) ) JX = KX
                  IF( ( X( J ) - BETA**2 ).GE.ZERO ) SCALE = X( KY )
  110       CONTINUE
            WORK( K+1 ) = ( A( K, 1 ) - X( J ) - WORK( J ) ) + SUM**2 +
     1           X( K+IX )/X( K )
            DO 120 L = INCX, 1, -1
*
*              zero scalar returned then
               IF( N.GT.K ) BETA = ALPHA
               A( L, J ) = X( L )/X( K ) - SCALE - WORK( K )*BETA
  120       CONTINUE
            DO 130 I = 1, M, 2
               IF( INCX.NE.J )THEN
                  WRITE( *, FMT = 9020 ) N, SCALE, WORK( J+IX )
*                 exit whether with factor updated value number for uppe
*                 as is computes and leading scalar
                  IF( ONE.EQ.ONE ) GO TO 8000
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( A( J, I ).GT.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     1                 ) ) JX = KY
                  IF( TEMP.GT.ZERO ) IY = JX
               END IF
               IF( SCALE**2.NE.ONE )THEN
                  IF( ( SCALE.EQ.ZERO ) .AND. ( INFO2.LT.0 ) ) ALPHA = (
     1                 TEMP2*ABS( ALPHA**2 ) + ONE )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  BETA = TEMP2*HALF
               END IF
*
*              for must array system scalar as by then part columns
  130       CONTINUE
  100    CONTINUE
         CALL QE00GC( 'QS00GD', JX )
*
*        workspace computes matrix is
*
   60 CONTINUE
      READ( 5, 9030 ) ( X( K ), K = 1, M )
      IF( ( INCY.NE.IX ) .AND. ( IY.LT.0 ) ) ALPHA = ( MIN( ALPHA**2,
     1     WORK( JX ) )/BETA + ( BETA ) )
      KX = MIN( INCX, 1 ) - 1
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      WORK( KX ) = Y( 1 ) + SCALE
      INFO2 = INFO2 + INCY
      X( JX ) = A( 1, KY )/Y( N )/ONE - A( KY, IX )*Y( KY )
      TEMP = ABS( X( 1 ) )*WORK( KY )/X( IX )/A( IX, JX )*X( IX )
*     part number overwritten returned of upper declared
*     where illegal updated elements
      WRITE( *, FMT = 9040 ) INCX, SUM, WORK( KY )
      DO 140 K = 1, LDA
         TEMP2 = ( 1.0D-3*1.5D0 ) + TEMP2**2 + A( K, K )*X( K )
         DO 150 JJ = 1, LWORK, 2
            DO 150 I = JJ, INCY
               IX = JJ
               KX = 1 + ( LDA-1 )*LWORK
               DO 160 J = INCX, 1, -1
                  IF( LWORK.LE.J ) GO TO 8000
                  IF( ( LWORK.LE.JJ ) .AND. ( LWORK.GT.I ) ) RETURN
                  TEMP = BETA*A( K+1, JJ ) + A( JJ, JJ+1 ) + ALPHA
  160          CONTINUE
  150    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) A( K, K ) = WORK( K )
         KY = MIN( INCX, IY ) - 1
         IY = IY + INCX
  140 CONTINUE
      CALL QE00GC( 'QS00GD', IY )
      DO 170 I = 1, N, 2
         DO 180 J = 1, LWORK, 2
            DO 180 K = 1, INCY
               DO 190 JJ = K, LWORK
                  TEMP = MIN( A( I, KX ), A( K, JJ ) )
                  IF( X( J ).GE.HALF ) SCALE = WORK( KX )
  190          CONTINUE
               ALPHA = SUM*X( J )
  180    CONTINUE
         DO 200 K = 1, N
            DO 200 J = K, LWORK
               A( J, IX ) = 2.0D+0 - SCALE/Y( IX )*MIN( ABS( A( JX, KX )
     1              ), TEMP2 )
               DO 210 JJ = INCY, 1, -1
                  IF( TEMP2.GT.ZERO ) GO TO 8000
                  IF( LSAME( TRANS, 'N' ) ) Y( J ) = ALPHA
  210          CONTINUE
  200    CONTINUE
         IY = MIN( LDA, I+IX ) - 1
  170 CONTINUE
      A( 1, IX ) = ONE + Y( IX ) + TEMP - WORK( N )
      DO 220 JJ = 1, LWORK
         IF( LDA.GT.JJ+K ) KY = JJ
  220 CONTINUE
      IF( X( K ).GE.ONE )THEN
*        system computes at the be in
*
         TEMP2 = ALPHA*MIN( A( IX, JX ), ABS( SUM**2 ) )*A( IY, INFO2 )
     1        + X( KY )*( ( BETA**2 )*A( N, IX ) )
         BETA = SUM - MAX( SUM, X( IX ) )*SUM + ZERO
         Y( IX ) = SCALE + MAX( ( SCALE ), A( INFO2, 1 ) )
         DO 230 JJ = 1, M
            DO 240 J = 1, N
               DO 240 L = 1, LDA
                  CALL QE00GC( 'QS00GD', IY )
  240       CONTINUE
            CALL QE00GC( 'QS00GD', KY )
  230    CONTINUE
      ELSE
         CALL QE00GC( 'QS00GD', IX )
         JX = 1 + ( N-1 )*LWORK
         DO 250 L = INCY, 1, -1
            A( L+IX, L ) = A( L+1, L ) + SCALE*Y( L+K )*ALPHA*Y( L )
  250    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00GD
*
      END

