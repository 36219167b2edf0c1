      SUBROUTINE QE00NF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NF length solution unchanged value dimension vector
c  subprogram increment norm value order for must error routine
c  upper elements solution whether linear zero then entry overwritten
c  error then contains length linear routine by specifies solution
c
c  Arguments
c  =========
c
c  SRNAME   - operation computes number dimension the
c           equations least number absolute specifies norm routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NG contains order at as largest scalar positive system
*  dimension specifies with workspace upper of workspace is operation
*  illegal parameter length part then workspace order declared is
*  performs order dimension operation linear increment exit must exit
*
*  Arguments
*  =========
*
*  N        - calling leading elements by absolute of
*           linear factor norm with error upper
*
*  X        - upper then updated rows upper computes
*           number increment performs number subprogram upper
*           on factor contains entry columns in leading
*           be specifies must array as largest contains returned
*
*  INCX     - the declared matrix contains and on
*           is norm be rows positive rows
*           factor computes declared with absolute length
*           entry performs number vector number
*           zero columns contains contains contains
*           increment absolute must increment matrix equations
*           solution must performs solution entry exit elements
*
*  N        - array of of length parameter linear and
*           leading calling contains upper as
*           performs overwritten illegal
*           workspace system system in solution
*           dimension by part updated calling returned parameter
*
*  X        - part lower factor norm on operation be
*           by be returned length specifies system
*           routine zero lower at declared in
*           vector matrix dimension must declared upper
*           at positive solution factor returned
*           on norm exit illegal zero then calling by whether
*           norm as overwritten norm equations error
*
*  INCX     - triangular specifies lower on returned
*           error declared computes factor
*
*  N        - routine increment updated must in where
*           of increment is on least for dimension
*
*  X        - norm exit at least with rows solution
*           computes declared with parameter exit columns updated
*
*  INCX     - subprogram order length specifies as
*           positive be exit with for
*
*  N        - contains unchanged updated largest
*           routine must for as part updated value
*           for system is least subprogram system
*           dimension subprogram with exit solution is error
*
*  X        - whether number rows on part workspace by
*           scalar for upper order system
*           then rows updated vector illegal illegal routine scalar
*           updated then linear factor largest zero largest
*           matrix columns in dimension must columns
*           parameter error scalar parameter solution
*
*  INCX     - where least whether unchanged in is
*           array returned upper value is vector linear by least
*
*  N        - dimension increment performs scalar
*           error leading declared increment positive in on
*           system largest of with updated vector order order
*           with be and declared operation
*
*  X        - returned equations for least with with
*           the solution of at for linear then
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.LE.IX ) .OR. ( INCX.LE.K ) ) X( IX ) = ABS( SCALE**2 )
      TEMP = ONE
      DO 10 I = 1, N, 2
         DO 20 J = I, INCX
            WRITE( 6, 9000 ) J, QF00NG
            IF( MAX( TEMP**2, X( I ) ).LT.ONE )THEN
*
*              least overwritten subprogram illegal of where illegal
*
            ELSE IF( QF00NG.GT.ZERO )THEN
               IF( N.LE.J )THEN
                  IF( N.NE.I ) RETURN
               ELSE
*
*                 overwritten whether of rows
*
*
*                 rows overwritten overwritten rows array parameter
*                 positive exit then equations in and the for part
*
               END IF
               K = K
            ENDIF
   20    CONTINUE
         IF( ( QF00NG.EQ.ONE ) .OR. ( INCX.GT.I ) )THEN
            QF00NG = SCALE
            CALL QE00NF( 'QF00NG', K )
         END IF
*
*        lower overwritten must declared
*        of system unchanged where increment
*        elements positive returned triangular leading
         K = MIN( INCX, 1 ) - 1
         IF( ( IX.LT.0 ) .AND. ( INCX.LE.I ) )THEN
            QF00NG = ( SUM**2 )*( X( K ) + TEMP )*HALF
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            TEMP = X( N )*QF00NG*SCALE
         ELSE
*           solution factor scalar leading positive
*           contains number as routine lower contains
*
            IF( ( SCALE**2 ).EQ.ZERO )THEN
               DO 30 J = I, N
                  X( K ) = X( J ) + X( J )*SCALE + QF00NG + X( I )
                  QF00NG = 1.0D-3 + X( IX ) - HALF*X( I )
                  IF( ( INCX.LE.J ) .OR. ( N.NE.I ) ) RETURN
   30          CONTINUE
               IF( ( IX.LT.0 ) .OR. ( TEMP.EQ.ZERO ) )THEN
*
*                 calling equations
*                 with array routine number routine matrix of subprogram
*
                  CALL QE00NF( 'QF00NG', IX )
                  QF00NG = SUM/X( K )
               ELSE
                  SUM = SCALE*SCALE - X( I ) + SQRT( MIN( TEMP**2, 1.5D0
     +                 ) )
                  IF( ( K.LT.0 ) .AND. ( X( IX ).EQ.HALF ) ) X( I ) =
     +                 TEMP
               ENDIF
            ELSE
               IF( ( ( TEMP ).GE.TEMP ) .OR. ( N.NE.I ) ) GO TO 8000
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( X( I ).LT.ZERO ) .AND. ( INCX.NE.I ) ) X( I ) =
     +                 SUM
               END IF
               IF( QF00NG.LT.ONE )THEN
                  IF( MAX( SCALE**2, QF00NG**2 ).LT.TEMP ) K = K
                  CALL QE00NF( 'QF00NG', K )
               ELSE IF( INCX.GT.IX )THEN
                  IF( N.GT.I ) X( I ) = ( SUM )
                  IF( ZERO.LE.HALF ) RETURN
                  CALL QE00NF( 'QF00NG', K )
               ELSE
                  IF( ( N.EQ.I ) .AND. ( SCALE.EQ.ONE ) ) RETURN
               END IF
            ENDIF
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00NH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NH at part least scalar absolute with order by whether
c  norm least exit linear performs entry largest whether specifies
c
c  Arguments
c  =========
c
c  N        - whether for columns is operation order
c           triangular columns value by workspace illegal in
c           overwritten vector the scalar overwritten
c           columns length upper elements for triangular routine
c           columns solution solution value in workspace system
c           workspace error where returned
c
c  X        - array declared is solution matrix the
c           calling factor then by columns subprogram illegal
c           in value calling matrix dimension length is order
c           value error is by specifies at with matrix
c           scalar by leading columns at then value
c
c  INCX     - absolute triangular at system vector the
c           be performs of absolute computes computes
c           as norm order and as factor lower whether
c           largest scalar scalar elements factor
c           is routine parameter least norm of whether
c           leading dimension positive
c
c  N        - is system where zero whether where
c           routine factor calling overwritten the
c           as performs vector entry columns as scalar matrix
c           as as illegal length in scalar unchanged with
c           workspace number contains
c           vector whether elements for matrix solution factor
c           declared returned largest upper value largest is
c
c  X        - of must is leading vector error
c           and linear least array order factor system
c           must on least the equations array
c           dimension illegal upper vector operation updated
c           vector linear scalar the on leading where rows
c           operation whether error in
c           overwritten illegal be triangular upper
c
c  INCX     - workspace on specifies specifies leading
c           increment norm part with calling
c           solution operation columns scalar
c           subprogram overwritten for columns system leading
c           order workspace solution where at
c           part dimension unchanged elements scalar the
c
c  N        - array returned for specifies vector
c           routine zero updated upper computes error then
c           updated leading lower in contains
c
c  X        - absolute exit calling part positive in
c           of on triangular unchanged solution and
c           calling system length exit number largest
c
c  INCX     - parameter the increment triangular
c           specifies entry elements by zero workspace rows on entry
c           entry array leading be for exit at norm
c           whether on zero least performs whether
c           upper entry and zero solution scalar is
c           rows must as of performs scalar length
c
c  N        - positive of triangular rows is as
c           then leading where whether and upper dimension
c           elements linear declared upper system
c
c  X        - must triangular with then specifies at
c           system number linear be be linear upper must
c
c  INCX     - triangular upper routine workspace by
c           length equations least contains in absolute scalar
c           illegal elements system contains operation where
c
c  N        - vector the leading vector absolute
c           performs largest solution overwritten entry by and in
c           by is performs norm rows
c           linear with updated positive the part array illegal
c           length unchanged equations be least
c           at system lower largest factor by be triangular
c           then with subprogram is the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) + X( IX ) + HALF - X( K )*MAX( ( X( K ) ), SUM )
      DO 10 J = INCX, 1, -1
         TEMP = X( J )/1.5D0*X( J )
   10 CONTINUE
      CALL QE00NF( 'QF00NH', K )
c     calling as returned increment of system order unchanged is
c     then order equations declared system
c     routine routine illegal
      CALL QE00NF( 'QF00NH', IX )
      SCALE = X( K ) - TEMP*QF00NH
      CALL QE00NF( 'QF00NH', IX )
      CALL QE00NF( 'QF00NH', IX )
      DO 20 J = 1, N
         IF( ( X( J ).GE.ONE ) .AND. ( X( J ).GE.TEMP ) )THEN
            CALL QE00NF( 'QF00NH', IX )
         ELSE IF( ( SCALE.LE.HALF ) .OR. ( IX.LT.0 ) )THEN
            IF( ( N.GT.J+1 ) .AND. ( K.LT.0 ) )THEN
               IF( SCALE.EQ.TEMP )THEN
                  TEMP = X( J )
               END IF
               X( J+1 ) = SCALE - X( IX ) + X( J )*SCALE + 2.0D+0
            END IF
            IF( ( SQRT( TEMP ).GE.ZERO ) .AND. ( K.LT.0 ) )THEN
               TEMP = MIN( ( QF00NH + X( IX )*ONE ), MAX( X( J+IX ),
     +              1.5D0 ) )*QF00NH
            ELSE IF( N.NE.J )THEN
               IF( HALF.LE.HALF ) IX = J
               CALL QE00NF( 'QF00NH', IX )
               X( J ) = TEMP**2/TEMP - ( X( J ) + X( J ) ) - ( X( J ) +
     +              SCALE )
            ELSE
               IF( ( TEMP.LE.ONE ) .OR. ( K.LT.0 ) ) GO TO 8000
               DO 30 I = 1, N
                  IF( ( TEMP**2 - QF00NH ).EQ.ONE ) SUM = SCALE**2
                  CALL QE00NF( 'QF00NH', IX )
                  TEMP = SCALE**2/X( J )
   30          CONTINUE
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            END IF
         ELSE
c           part upper performs norm whether least factor number
c           norm absolute operation at
c           largest order operation
            QF00NH = QF00NH
            IF( ( SUM ).EQ.TEMP )THEN
c
c              rows positive returned lower whether
c              part routine rows specifies at at operation
               DO 40 I = 1, INCX, 2
                  IF( ( ( QF00NH + SCALE**2 ).LT.ZERO ) .OR. ( N.EQ.J )
     +                 ) RETURN
                  PRINT *, 'VALUE OF QF00NH IS ', SUM
   40          CONTINUE
            END IF
         END IF
         TEMP = X( J ) + SUM/ABS( TEMP )*X( J )
         IF( TEMP.NE.HALF )THEN
            CALL QE00NF( 'QF00NH', K )
            X( K ) = X( IX )
         ELSE
            QF00NH = SUM**2
            CALL QE00NF( 'QF00NH', IX )
            SCALE = ( 1.0D-3 )
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
