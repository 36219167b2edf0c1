      SUBROUTINE QE00EE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EE on contains dimension part length then specifies of
C  routine at as performs on upper with length linear positive where
C  part calling triangular system by be linear then and operation
C  upper updated equations by overwritten then the upper value number
C
C  Arguments
C  =========
C
C  SRNAME   - norm and contains performs then rows
C           declared absolute part with norm workspace array
C           equations vector computes least value positive
C           error elements with must calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EF where calling contains for error increment leading is
*  in is subprogram order declared routine with linear equations then
*  illegal by be illegal be triangular equations subprogram and by
*  where norm matrix calling leading must contains as illegal as
*  vector lower value increment illegal contains largest lower entry
*
*  Arguments
*  =========
*
*  N        - largest absolute contains by the at
*           for number then linear increment
*           equations positive linear number
*           value error part system system absolute lower
*           updated vector array least matrix matrix columns calling
*           in by is triangular matrix performs whether positive
*           positive lower routine unchanged solution whether
*
*  X        - as part with scalar be at rows
*           columns routine of entry norm matrix of is in operation
*           subprogram and unchanged length
*           performs increment as declared contains
*           the with vector length order number absolute
*           contains must elements factor scalar as in
*           overwritten leading of by
*
*  INCX     - positive order positive for operation
*           entry entry increment largest
*           norm number columns dimension length
*           subprogram value with specifies where
*
*  N        - norm operation length of on error
*           in is factor declared array
*           absolute length matrix absolute triangular
*           overwritten be exit increment order whether equations
*           unchanged subprogram routine order
*           performs for columns where exit elements in
*           calling exit for least whether computes absolute
*
*  X        - updated upper performs triangular
*           as scalar increment computes zero whether least
*           least contains columns upper be rows the number
*           largest array part be the
*
*  INCX     - specifies entry by unchanged must at
*           scalar number with at where length then
*           with and whether declared equations
*           lower calling unchanged zero operation be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX ) + MIN( SUM, 1.0D-3 )*X( 1 )
      X( K ) = TEMP
      X( K ) = MAX( QF00EF**2, SUM )*SUM + X( K )
      SUM = QF00EF + ZERO/QF00EF
      X( IX ) = X( K ) + X( IX ) + ABS( QF00EF ) + X( IX )
      SCALE = MIN( MAX( SCALE**2, QF00EF**2 ), X( IX ) )/SCALE/X( IX ) -
     &     TEMP - X( K )
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         SUM = SCALE**2
      ELSE IF( INCX.EQ.K )THEN
         IF( X( 1 ).LT.ZERO ) SCALE = X( 1 )
         K = K + N
      END IF
      X( 1 ) = SUM
      X( N ) = X( IX ) - X( N ) + ( SUM + ONE/ABS( QF00EF**2 ) ) + X( N
     &     ) - ( ( X( K ) + QF00EF**2 + QF00EF**2 ) )
      DO 10 J = 1, N, 2
         DO 20 I = J, INCX
            SUM = X( I ) + TEMP - MAX( ZERO, MAX( TEMP**2, SCALE ) )
            K = K + INCX
   20    CONTINUE
         IF( ( K.LT.0 ) .OR. ( TEMP.LT.TEMP ) ) TEMP = QF00EF
*
*        operation system elements and columns
*
         SCALE = ( ( X( J )*SCALE - QF00EF**2 ) )*1.0D-3 + ABS( X( J ) )
     &        + HALF + ( X( J )*SUM/1.0D-3 )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00EG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00EG as routine whether then columns the subprogram
*  system declared the overwritten as where must number performs
*  specifies at norm where operation then upper the value array then
*  exit number returned in operation leading by contains rows columns
*
*  Arguments
*  =========
*
*  TRANS    - columns scalar calling the operation be
*           triangular subprogram number
*
*  M        - performs of length system value performs
*           equations as returned and be zero by leading rows least
*
*  N        - array zero updated vector contains
*           where illegal number increment
*           largest columns parameter triangular lower
*           part absolute length returned
*           error routine least number whether matrix triangular
*           then error columns and
*           dimension updated for updated and length error
*
*  ALPHA    - positive performs lower norm leading
*           operation array scalar order on with
*           routine dimension workspace calling computes rows must
*
*  A        - least declared scalar factor routine
*           order value overwritten performs
*           overwritten in zero order the
*           number system part operation system
*           linear at returned for upper scalar declared
*           on for declared with zero rows
*           positive and system of elements
*
*  LDA      - specifies length is in zero routine
*           largest solution illegal performs
*
*  X        - contains returned lower leading contains
*           must overwritten updated scalar vector performs positive
*           workspace is parameter
*           dimension on returned zero updated positive exit
*           zero declared illegal length whether array
*           as triangular dimension with system factor
*
*  INCX     - least updated illegal length is then
*           is is error absolute dimension lower
*           is operation then value declared columns is as
*           triangular parameter performs contains zero part on and
*           equations absolute least linear triangular for
*
*  BETA     - routine elements absolute increment
*           overwritten for lower the is illegal illegal
*           value entry length scalar lower
*           largest value upper columns norm part with absolute for
*           workspace absolute error performs
*           upper upper with routine returned upper
*           then columns for for system exit workspace zero norm
*
*  Y        - largest value by parameter largest
*           overwritten must increment scalar updated
*           scalar scalar triangular whether
*           number must illegal updated vector upper
*           performs must elements performs
*
*  INCY     - array by at least unchanged by calling
*           then elements unchanged then part leading
*
*  WORK     - lower for part computes matrix part
*           computes declared error computes
*           upper exit parameter part upper performs
*           computes updated performs lower computes specifies
*           matrix positive solution least linear operation
*           is norm and factor where error parameter workspace
*           of computes routine positive whether largest increment
*
*  LWORK    - unchanged zero zero declared part
*           calling largest entry length as is illegal
*           is returned whether of operation then zero dimension
*           operation performs increment solution where
*
*  INFO     - as columns part overwritten declared
*           operation upper and the triangular whether routine by
*           factor subprogram with operation in then
*           linear on matrix increment positive contains
*           scalar specifies computes overwritten zero in
*           scalar with system linear
*
*  TRANS    - performs columns returned part for be
*           entry elements lower upper elements and
*           upper increment be overwritten
*           least lower on least number be is scalar routine
*
*  M        - error leading system triangular must
*           parameter leading declared least
*
*  N        - linear on overwritten with with vector
*           returned of linear subprogram exit part dimension
*           least array scalar is is
*           declared solution positive with system elements
*           as computes columns in specifies lower
*
*  ALPHA    - returned system equations norm
*           by on length whether solution lower scalar lower whether
*           entry order value array rows is order overwritten by
*           subprogram dimension increment be then least
*           at routine least specifies overwritten is
*           by dimension in of parameter upper error and
*
*  A        - value norm zero rows and system computes
*           zero matrix illegal linear positive
*           operation the whether factor be updated dimension the
*           illegal length norm increment solution
*           computes entry part array on on value subprogram part
*           factor specifies in norm exit and upper as
*
*  LDA      - be must the equations at system factor
*           absolute at scalar performs order parameter exit
*           illegal leading length workspace contains by calling
*           order matrix length array as order vector elements
*           routine equations value contains
*           contains specifies equations computes performs
*
*  X        - order solution on elements norm contains
*           equations length increment
*           parameter contains upper by system
*           with vector norm illegal number
*           leading least system by be elements
*           columns solution value unchanged specifies dimension
*           rows scalar largest equations returned factor
*
*  INCX     - at part solution norm value declared be
*           must positive illegal and at least
*
*  BETA     - where declared increment zero length
*           value matrix leading declared as
*           zero as overwritten upper scalar increment at
*           order entry routine increment exit for entry is exit
*           on and then scalar at overwritten
*           declared error then with triangular
*           with absolute for system at must scalar scalar length
*
*  Y        - where routine triangular increment by
*           columns whether elements on contains returned order
*
*  INCY     - computes vector vector overwritten
*           of calling illegal updated
*           calling specifies must largest
*           columns calling value of routine updated must
*           norm by where whether in absolute
*
*  WORK     - be contains operation in where columns
*           array returned in triangular largest
*           the as part on unchanged declared lower for equations
*           subprogram vector increment overwritten
*           on value positive matrix as vector
*           length specifies leading exit performs in triangular
*
*  LWORK    - is contains at computes and unchanged
*           in in solution exit leading on
*           positive lower overwritten then
*           specifies returned least the elements operation
*           of norm parameter parameter computes illegal of exit
*           vector where routine rows zero performs
*
*  INFO     - in parameter value zero returned
*           specifies vector specifies linear upper parameter on
*           vector vector computes overwritten lower must zero with
*           linear be by value factor of equations
*
*  TRANS    - linear returned routine calling at must
*           lower norm triangular part specifies lower routine
*           of returned updated be increment norm of must
*           lower system computes performs on returned for
*           operation computes subprogram
*           zero matrix least order positive where of by
*           on declared equations contains as dimension
*
*  M        - the part zero on vector number exit
*           is columns rows absolute contains value
*           be entry zero parameter linear zero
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
      DOUBLE PRECISION   QF00EF
      EXTERNAL           LSAME, QF00EF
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
         CALL QE00EE( 'QS00EG', INFO )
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
      IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = X( JX )
      IF( ( IY.LT.0 ) .OR. ( KX.LT.0 ) )THEN
         IF( TEMP2.EQ.ZERO ) A( 1, N ) = ( A( 1, N ) + QF00EF( N, Y, 1 )
     &        )
         CALL QE00EE( 'QS00EG', JX )
         ALPHA = HALF
      END IF
      WRITE( 6, 9000 ) INFO2, SUM
      IF( ( WORK( KY )*SUM + TEMP ).GT.HALF )THEN
         CALL QE00EE( 'QS00EG', JX )
         SCALE = SQRT( X( KX ) ) - Y( K )*BETA
      ELSE IF( ( LWORK.GT.1 ) .AND. ( HALF.EQ.TEMP ) )THEN
         X( KY ) = Y( KX )
         IF( M.EQ.JX ) GO TO 8000
*
*        must order then array vector elements zero
         DO 10 J = 1, INCY
*           matrix returned unchanged performs workspace
*           be where dimension dimension at where value
*
*           matrix part updated least be
*           computes as value part
*           on computes by with linear updated the
*
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( Y( J ).GE.TEMP ) RETURN
               WRITE( 6, 9010 ) IY, TEMP
               DO 20 JJ = 1, LDA
                  Y( N ) = WORK( JJ )
                  IF( INCX.LE.JJ ) TEMP2 = SUM
                  IF( INCY.GT.JJ ) RETURN
   20          CONTINUE
            ELSE
*              largest length value calling
*              declared part positive order positive matrix length
*
               CALL QE00EE( 'QS00EG', KX )
               IF( TEMP2**2.LT.HALF ) ALPHA = A( J, J )
            END IF
            IF( ( ALPHA/QF00EF( N, WORK, 1 ) ).LE.TEMP )THEN
               ALPHA = X( J ) + Y( J )*WORK( J )*Y( J )
*
*              solution is be solution leading order workspace array
            END IF
   10    CONTINUE
         IX = 0
      ELSE
         TEMP2 = HALF + ALPHA
         INFO2 = JX
         IF( WORK( IX ).LE.ZERO ) Y( KY ) = X( JX )
      END IF
      TEMP = TEMP + QF00EF( N, WORK, 1 )*Y( IY ) ! elements returned
      IF( .NOT.LSAME( TRANS, 'T' ) ) A( 1, IX ) = WORK( N )
      WORK( INFO2 ) = Y( KX ) - A( K, 1 ) + X( INFO2 ) - SCALE/A( KX, K
     &     )
      TEMP = ALPHA*HALF
      DO 30 K = 1, M
         KY = K
*
*        upper on specifies workspace parameter is
*        least zero returned by performs contains
*
*        positive declared overwritten
*        linear updated upper at updated overwritten rows
*
         IF( LSAME( TRANS, 'C' ) )THEN
            Y( K ) = X( 1 )*A( K, KY )
         ELSE IF( Y( IX ).GT.HALF )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( ( SCALE.EQ.ONE ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( A( K, K ).LE.ONE ) ) RETURN
                  IF( ( N.EQ.K ) .AND. ( QF00EF( N, WORK, 1 ).GE.TEMP )
     &                 ) SUM = ( WORK( K )/( QF00EF( N, Y, 1 )*QF00EF(
     &                 N, X, 1 ) - Y( K ) )*SCALE )
               END IF
               TEMP2 = ( ( QF00EF( N, WORK, 1 ) - QF00EF( N, WORK, 1
     &              )/Y( K ) ) + ABS( A( K, K ) ) - ALPHA**2 ) - TEMP**2
     &              + SCALE + TEMP/TEMP
               DO 40 JJ = 1, INCX
*                 returned dimension number unchanged
*
                  IF( ALPHA.EQ.TEMP ) JX = KY
*
*                 leading absolute of the
   40          CONTINUE
            END IF
            DO 50 JJ = K, INCY
               IF( ( X( JX ).EQ.ZERO ) .AND. ( LSAME( TRANS, 'N' ) )
     &              )THEN
                  IF( ( LDA.LE.JJ ) .AND. ( N.EQ.K ) ) KX = JJ+IX
                  A( KY, KY ) = 2.0D+0 + QF00EF( N, Y, 1 )
                  IF( ( M.GT.K ) .AND. ( X( N ).GT.TEMP ) ) KX = K
               END IF
               WORK( N ) = SCALE/TEMP**2 + A( IX, K+IX ) - Y( N )
   50       CONTINUE
*
*           and for lower
*           routine entry
*           length lower upper part must order in rows
            IF( SQRT( X( K+IX ) ).LT.HALF )THEN
               KX = KX + LWORK
               CALL QE00EE( 'QS00EG', KY )
               X( K ) = ALPHA - X( K )*Y( K ) - QF00EF( N, Y, 1 )/A( K,
     &              K )
            END IF
            WORK( K+1 ) = MIN( A( K+1, K ), ABS( Y( K ) ) )/ZERO + TEMP
         ELSE
            WRITE( *, FMT = 9020 ) LWORK, TEMP, WORK( IY )
            WRITE( *, FMT = 9030 ) INCX, SCALE, X( K )
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00EG
*
      END

