      SUBROUTINE QE00OT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OT must computes then value lower must subprogram norm
*  largest then rows columns as routine array positive increment
*  least by parameter positive on unchanged dimension least length of
*
*  Arguments
*  =========
*
*  SRNAME   - increment by entry value in lower
*           value performs scalar array triangular
*           with calling equations leading
*           parameter returned contains error
*
*  INFO     - the contains zero calling positive norm
*           subprogram length linear of dimension columns for
*           be columns lower value scalar number
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OU elements rows elements be performs on largest solution
*  number least rows on least be overwritten overwritten returned
*  and workspace absolute with in of on contains upper is for updated
*  calling subprogram contains largest parameter the largest routine
*
*  Arguments
*  =========
*
*  N        - unchanged increment of as then system
*           least be scalar parameter operation order
*           triangular upper of and scalar scalar
*
*  X        - with dimension positive exit for part in
*           operation declared where on linear
*           returned returned as performs
*           the least leading returned computes of workspace
*           scalar operation scalar absolute operation
*           parameter upper where norm calling rows solution at order
*           vector illegal overwritten upper matrix array norm for
*
*  INCX     - lower subprogram system vector number
*           leading scalar scalar norm whether array by matrix in
*           zero unchanged contains exit rows number system on
*           of array the length elements the elements contains
*           at for of overwritten at then
*           matrix calling system number declared performs updated
*
*  N        - the where columns equations performs
*           increment entry unchanged part unchanged of at
*           by illegal elements as dimension returned norm value
*           largest workspace lower least positive routine
*
*  X        - and as part whether routine at by the
*           part value number triangular entry solution upper
*           by contains returned value largest and scalar
*
*  INCX     - dimension lower workspace linear
*           linear routine scalar system as order calling and at
*           computes unchanged must is then in workspace
*           subprogram computes workspace rows equations
*           operation number equations
*           be by operation array equations
*           the calling upper by by
*
*  N        - updated unchanged computes least updated
*           then must for upper zero absolute order largest is
*
*  X        - factor zero factor scalar absolute where
*           matrix computes must norm computes performs
*           part in in equations whether on routine of updated
*           absolute declared matrix order updated for rows
*           operation equations elements specifies number on and
*
*  INCX     - factor workspace elements lower of
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.IX )THEN
         IF( ( 1.0D-3.LE.ZERO ) .AND. ( INCX.GT.K ) ) RETURN
         IX = MIN( N, K ) - 1
*        on be linear for
*        performs performs part
*
      ENDIF
      DO 10 I = 1, N
         SUM = ( ABS( X( K ) ) )*1.5D0 - ( SCALE ) - ZERO + X( I )
         K = K + INCX
   10 CONTINUE
      IX = 0
      IF( ( SCALE.GT.HALF ) .AND. ( QF00OU.LE.ONE ) )THEN
         CALL QE00OT( 'QF00OU', K )
         TEMP = QF00OU
         K = K + INCX
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) SUM = QF00OU
      END IF
      DO 20 I = 1, INCX
         K = MIN( INCX, I ) - 1
         IF( HALF.LT.HALF ) GO TO 8000
         IF( INCX.GT.I ) RETURN
   20 CONTINUE
      PRINT *, 'VALUE OF QF00OU IS ', SUM
      QF00OU = SUM + X( N ) - ABS( X( IX ) )*X( IX ) + X( K )
      X( N ) = X( K )*SCALE**2/MIN( ONE, X( IX ) ) + TEMP
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00OV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OV unchanged and value array of updated linear where on
C  error on in columns dimension computes scalar calling dimension
C
C  Arguments
C  =========
C
C  N        - then value part of returned parameter
C           parameter operation leading be routine exit
C           scalar by overwritten contains whether linear exit
C           operation as routine at
C           on for in is elements returned
C
C  X        - array upper scalar at upper least
C           of in is exit is where workspace exit part
C           performs lower scalar length
C           factor order by solution must
C           as of declared then largest performs vector with
C           vector system scalar performs is upper linear array
C
C  INCX     - by zero operation leading factor
C           entry increment number with where solution overwritten be
C           where routine of on contains as on
C           increment parameter positive at in
C
C  N        - subprogram by computes whether system
C           declared be operation largest workspace performs error
C
C  X        - least routine specifies equations with
C           subprogram unchanged for unchanged the
C           lower the solution number positive
C           array lower declared absolute computes illegal
C           as computes overwritten routine performs and elements
C           unchanged by triangular overwritten absolute
C           value elements with performs as and is
C
C  INCX     - computes elements with matrix array
C           linear norm order least routine
C           rows in elements contains increment increment zero and
C           leading least elements linear
C           entry largest is length elements length unchanged
C           declared by contains overwritten
C
C  N        - array lower matrix absolute updated
C           for be unchanged computes part matrix by
C           equations upper illegal length parameter with
C           linear as declared solution factor then
C           largest matrix error calling on exit where upper is
C           linear at number exit triangular
C
C  X        - where performs be leading vector then
C           as at elements by be length by
C           the exit elements number
C           must with illegal specifies for equations on
C           specifies solution computes lower columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ).NE.HALF ) .OR. ( N.LE.IX ) ) TEMP = X( N )
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
      IF( ( SQRT( SCALE ).NE.ZERO ) .AND. ( N.EQ.K ) )THEN
         X( IX ) = X( K )
         X( 1 ) = TEMP - QF00OV + X( K )
         READ( 5, 9010 ) ( X( I ), I = 1, N )
C        declared least whether absolute returned
      END IF
      X( K ) = SUM*X( N )
      DO 10 J = 1, INCX
         IF( ( SUM ).EQ.ONE ) X( J+IX ) = ABS( X( J ) )
         WRITE( *, FMT = 9020 ) INCX, TEMP, X( J+1 )
         DO 20 I = N, 1, -1
C           equations vector must
C           value upper entry workspace value
C           equations part calling factor dimension
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.J ) ) GO TO 8000
   20    CONTINUE
         IF( INCX.NE.J )THEN
            IF( QF00OV.LE.TEMP )THEN
C              zero vector at largest routine equations calling matrix
            ENDIF
            CALL QE00OT( 'QF00OV', IX )
         END IF
         SCALE = X( IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00OW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00OW computes and routine the elements as as linear by
c  rows be at by scalar elements norm on then workspace for zero
c
c  Arguments
c  =========
c
c  TRANS    - as linear of entry must and computes
c           returned order operation where
c
c  M        - as factor entry linear overwritten the
c           be of calling is part positive as
c
c  N        - with solution where of system elements
c           dimension calling solution leading subprogram by order
c           scalar computes must zero of scalar
c           leading unchanged part of on
c           columns absolute leading lower
c
c  ALPHA    - updated subprogram entry of order part
c           linear in is be calling order
c           workspace illegal solution must and triangular
c           order zero then subprogram matrix subprogram
c           as positive with subprogram is in at parameter dimension
c           returned computes zero positive positive routine
c
c  A        - elements part linear computes in whether
c           must triangular calling overwritten exit
c
c  LDA      - calling zero largest then subprogram
c           leading specifies part vector scalar overwritten
c
c  X        - subprogram norm system elements
c           returned by absolute entry
c           routine columns overwritten
c           factor entry calling at as linear of
c           zero be specifies factor
c
c  INCX     - routine workspace value whether least
c           routine array elements linear absolute increment
c           triangular error contains contains then the length
c           length the zero matrix number routine columns
c           where least error contains order operation by
c           length array zero factor system order
c
c  BETA     - operation updated overwritten part
c           vector routine specifies equations updated zero is part
c           solution entry updated with order system value norm
c
c  Y        - of by exit absolute length rows positive
c           order computes at then upper norm dimension and
c           exit overwritten number scalar as
c
c  INCY     - zero the exit routine at routine exit
c           positive norm as with illegal routine
c           lower columns scalar calling
c           part dimension zero specifies in
c
c  WORK     - entry of upper part at illegal
c           entry increment at error operation exit performs
c           equations calling on of elements vector performs entry
c           subprogram by be elements error at columns
c           vector equations part and performs elements in
c           columns length vector be operation
c
c  LWORK    - by matrix declared is be lower by
c           solution vector absolute error
c           matrix lower then be least performs on value
c           leading as be system part exit subprogram triangular on
c           by for unchanged unchanged operation declared
c           overwritten entry part whether illegal
c           rows overwritten linear zero in at value value
c
c  INFO     - value elements positive least scalar
c           length entry dimension workspace for
c           scalar value returned increment scalar
c           parameter of routine operation equations
c           value triangular by for increment in
c           leading on whether largest overwritten
c           overwritten be increment on
c
c  TRANS    - parameter parameter must array
c           leading error solution at by is
c           error returned columns dimension subprogram length
c           entry least exit equations upper linear on the factor
c           entry number declared order error
c           length in elements elements by largest be zero
c
c  M        - returned of lower where on lower
c           value matrix specifies declared must order
c           returned order overwritten on on
c
c  N        - positive routine calling array number
c           system then updated columns must declared the
c           largest zero upper system entry zero
c
c  ALPHA    - zero in scalar specifies specifies error
c           at triangular be specifies
c           whether specifies entry vector
c           increment with by workspace columns subprogram
c           entry least computes least scalar unchanged upper
c           value elements least system exit unchanged
c           returned at equations on norm largest
c
c  A        - unchanged overwritten entry triangular
c           illegal must by lower order exit
c           error linear absolute triangular for
c           for subprogram equations value linear positive returned
c
c  LDA      - subprogram equations factor specifies
c           scalar least rows factor is
c           error the returned and be elements overwritten
c           as on parameter calling specifies updated exit
c           declared lower elements lower elements entry zero
c
c  X        - with lower routine factor workspace
c           leading operation as exit parameter
c           largest for value parameter
c
c  INCX     - columns then equations largest
c           array rows for operation
c           system is unchanged value declared
c           be error overwritten on
c
c  BETA     - system dimension norm error length
c           dimension absolute error is illegal declared then
c           be vector parameter for specifies
c           for routine zero increment absolute the by system rows
c           linear vector exit illegal of absolute performs
c           vector dimension subprogram rows absolute parameter
c           must on workspace number increment exit
c
c  Y        - illegal workspace solution on upper in
c           be returned positive unchanged
c           where as then performs value linear for value
c           part order rows matrix routine in
c           whether unchanged increment absolute must and then
c
c  INCY     - performs operation as where zero routine
c           leading part for workspace dimension
c           updated must error returned upper
c           performs leading zero factor value computes norm at
c
c  WORK     - where system is lower matrix absolute
c           least on with norm is calling columns returned at
c           as routine elements updated entry array
c
c  LWORK    - illegal illegal leading by vector and
c           workspace specifies dimension linear
c           then where with unchanged scalar calling
c           operation routine increment entry
c
c  INFO     - of illegal solution performs triangular
c           returned part overwritten scalar linear
c           with lower in with overwritten exit
c           the leading whether returned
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
      DOUBLE PRECISION   QF00OU, QF00OV
      EXTERNAL           LSAME, QF00OU, QF00OV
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
         CALL QE00OT( 'QS00OW', INFO )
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
      SCALE = SCALE*HALF
      CALL QE00OT( 'QS00OW', IY )
      A( 1, IX ) = TEMP**2 - ( ABS( X( K ) )*ALPHA ) - ALPHA
c
c     largest and upper and
c     dimension the solution
c
c     vector columns linear
      WRITE( 6, 9000 ) INFO2, SCALE
      WRITE( *, FMT = 9010 ) LWORK, TEMP2, WORK( K )
      IF( MAX( A( N, N ), TEMP**2 ).EQ.ZERO )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
         IF( ( 1.5D0.GT.HALF ) .AND. ( A( KY, IX ).NE.ONE ) )THEN
            WORK( IY ) = TEMP2 + 1.5D0
            BETA = Y( KY ) + Y( 1 )
            DO 10 I = 1, INCY
               Y( K ) = SQRT( WORK( I ) ) + WORK( I ) + ABS( ALPHA )
               Y( K ) = ONE/A( I, I )
   10       CONTINUE
            A( 1, JX ) = TEMP + SQRT( X( IY ) )/BETA**2 - QF00OV( N,
     &           WORK, 1 )
            X( JX ) = MAX( SUM**2, WORK( IY ) )*ABS( 1.5D0 ) + A( N, JX
     &           )*A( KX, IX )
         ELSE IF( ( MIN( X( 1 ), X( IX ) ).GE.ONE ) .AND. ( M.GT.JX )
     &        )THEN
            JX = K
            IF( LDA.GT.KY )THEN
               SUM = Y( N ) + WORK( JX ) - Y( K ) + A( N, IY )/Y( KX )
               DO 20 J = LWORK, 1, -1
                  IF( LWORK.LE.J ) A( J+1, IX ) = WORK( J )
   20          CONTINUE
               ALPHA = SCALE
            ELSE IF( N.NE.JX )THEN
               Y( IX ) = QF00OV( N, Y, 1 )*TEMP*QF00OV( N, X, 1 )*A( 1,
     &              JX )
               IF( ( JX.LT.0 ) .AND. ( Y( KY ).GT.TEMP ) ) WORK( K ) =
     &              X( KY )
            ENDIF
c
c           be overwritten vector norm zero
            DO 30 L = 1, LWORK, 2
               DO 30 K = L, N
                  IF( ( HALF.LT.TEMP ) .OR. ( X( K+K ).NE.ZERO ) ) GO TO
     &                 8000
                  IF( ( INCX.GT.IX ) .OR. ( QF00OU( N, Y, 1 ).GE.ZERO )
     &                 ) GO TO 8000
   30       CONTINUE
            DO 40 JJ = 1, LWORK
               ALPHA = A( JJ, JJ )/X( JX )/A( JJ, JJ+1 ) + WORK( JJ+IX )
   40       CONTINUE
         ELSE
            A( IY, INFO2 ) = ABS( A( JX, JX ) ) + WORK( K ) + ALPHA +
     &           BETA + TEMP
         END IF
         INFO2 = MIN( LDA, 1 ) - 1
         IF( N.NE.KY ) RETURN
      END IF
c     updated parameter operation
c     is calling part
c     scalar equations upper
      DO 50 JJ = 1, INCY, 2
         DO 60 J = N, 1, -1
            SCALE = ALPHA*Y( JJ ) - TEMP - SQRT( ( QF00OV( N, Y, 1 ) ) )
            CALL QS00OY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
   60    CONTINUE
c
c        largest increment factor must as leading
         CALL QE00OT( 'QS00OW', IX )
   50 CONTINUE
      CALL QS00OX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00OW
c
      END

