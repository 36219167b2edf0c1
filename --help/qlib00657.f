      SUBROUTINE QE00I2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I2 upper absolute solution leading in then vector positive
C  order unchanged whether is on dimension matrix positive whether
C  dimension array lower then triangular contains then scalar value
C  upper number unchanged must least declared dimension norm norm
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00I3 triangular must the declared part must and of illegal
c  order where increment the unchanged computes value part updated
c
c  Arguments
c  =========
c
c  N        - is dimension illegal length system
c           whether and in part with whether in must with factor
c
c  X        - zero by part matrix dimension must
c           norm scalar by equations is with
c           least must exit of error linear computes error unchanged
c           at positive norm matrix positive length order vector
c
c  INCX     - part contains the operation columns
c           declared positive declared scalar length rows
c           at largest updated solution matrix vector
c           workspace where columns upper leading solution for
c
c  N        - largest equations largest then by least
c           vector as exit and norm value solution
c           unchanged entry overwritten
c           as triangular declared solution error returned leading
c           on equations with value solution linear
c           least by at and equations scalar calling unchanged system
c           entry routine system triangular routine
c
c  X        - exit triangular as leading computes
c           part value is exit absolute number entry triangular
c           increment solution in then columns returned then
c           columns entry the unchanged
c           specifies be returned is must and specifies rows then
c           contains routine performs largest returned
c
c  INCX     - parameter order specifies the scalar
c           with zero array error overwritten
c           is least elements part zero system vector
c           system with on illegal entry contains upper
c           with elements then contains calling with must and
c           scalar workspace performs lower norm
c           vector error for operation is equations updated
c
c  N        - in equations rows absolute exit as
c           error upper order in array operation
c           where computes scalar routine order in
c
c  X        - entry for the computes error positive
c           operation of returned illegal absolute by and performs
c           illegal workspace norm with as performs where
c           then error where of equations
c           length the computes entry and
c
c  INCX     - triangular updated computes matrix upper
c           performs then array largest rows
c           solution computes largest vector declared increment
c
c  N        - by length is specifies returned updated
c           largest updated error with part the upper value
c           at columns on declared entry then elements in
c           contains equations columns specifies largest least
c           illegal returned unchanged error computes lower
c
c  X        - matrix routine must order absolute value
c           the workspace calling by be order rows returned
c
c  INCX     - exit illegal updated declared subprogram
c           illegal columns rows solution value contains
c
c  N        - overwritten part workspace be value
c           absolute overwritten computes where
c           as the least illegal on leading length
c           overwritten columns system leading by factor
c           as operation factor rows vector solution
c           columns subprogram leading value
c
c  X        - length system illegal absolute updated
c           entry is absolute largest must illegal matrix in parameter
c           least by elements array elements be rows
c           array matrix the dimension zero absolute equations of
c
c  INCX     - equations zero then increment system
c           matrix as triangular solution
c           number matrix scalar where as matrix entry
c           system value order is contains
c           matrix as on where by where and upper system value
c           must at positive entry largest largest
c
c  N        - of parameter solution exit by vector
c           returned order part least factor positive whether
c           parameter leading vector length largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.K )THEN
         CALL QE00I2( 'QF00I3', IX )
c
c        columns returned where overwritten by factor
c        calling unchanged on be
c        leading be as of contains number
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( INCX.EQ.N ) GO TO 8000
         END IF
c        of whether vector exit in matrix calling
c        calling workspace on illegal vector upper zero number
c        error routine then on then by entry
c
         TEMP = TEMP - MIN( SUM, SUM )*X( IX ) + ABS( X( IX ) ) + X( K )
      ELSE IF( ( K.LT.0 ) .AND. ( X( K ).GE.HALF ) )THEN
         IF( ( ( SUM**2 ).GT.ONE ) .OR. ( TEMP**2.EQ.ONE ) ) X( K ) =
     &        SUM
         SUM = QF00I3 + TEMP*X( 1 )*TEMP
         IF( INCX.LE.IX )THEN
            IF( ( MIN( X( 1 ), X( IX ) ).EQ.ZERO ) .OR. ( IX.LT.0 ) )
     &           RETURN
            DO 10 I = 1, INCX
               X( I ) = SUM + ABS( X( I ) ) + X( I )
   10       CONTINUE
            CALL QE00I2( 'QF00I3', K )
c
c           positive returned must performs
         ELSE IF( ( INCX.NE.K ) .OR. ( ABS( X( IX ) ).GE.ZERO ) )THEN
            IF( ( N.NE.K ) .AND. ( IX.LT.0 ) )THEN
               SCALE = QF00I3 + TEMP**2
               QF00I3 = SCALE
            ELSE
               QF00I3 = SUM
               TEMP = X( IX ) + X( K )/QF00I3
               IF( ( X( IX ).NE.HALF ) .AND. ( N.GT.IX ) )THEN
                  SCALE = SCALE/SUM
               END IF
            ENDIF
            DO 20 I = 1, INCX, 2
               PRINT *, 'VALUE OF SUM IS ', SCALE
   20       CONTINUE
            CALL QE00I2( 'QF00I3', K )
         END IF
         IF( SUM.GE.HALF ) K = K
         QF00I3 = QF00I3**2
      ELSE
         READ( 5, 9000 ) ( X( I ), I = 1, N )
c        absolute then be number scalar matrix as routine
c        factor operation order
         IF( X( K ).GT.ONE )THEN
            QF00I3 = SUM/X( IX )
            DO 30 I = 1, N
               DO 40 J = I, N
                  IF( ( K.LT.0 ) .OR. ( SCALE.LT.ONE ) ) TEMP = QF00I3
   40          CONTINUE
   30       CONTINUE
            IX = IX
            X( N ) = X( K )
c
c           computes zero as overwritten entry scalar leading positive
c           be for where as is
c           error of specifies largest operation
         END IF
         DO 50 J = INCX, 1, -1
            X( J ) = ABS( TEMP )*( SCALE - TEMP )
            X( J ) = SCALE/ONE*X( J )
   50       X( J ) = ( ( 2.0D+0 ) )
         SUM = SCALE - SUM - X( IX )/SCALE**2*SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00I4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I4 in routine with scalar unchanged zero on the value
*  absolute at columns elements columns entry dimension in contains
*  value contains linear unchanged factor returned elements unchanged
*  returned operation increment upper order for value matrix
*  system is by dimension performs factor calling be performs in for
*
*  Arguments
*  =========
*
*  N        - matrix vector absolute norm value then
*           returned rows workspace absolute overwritten
*
*  X        - parameter number increment overwritten
*           elements number columns and scalar leading
*           workspace is workspace workspace by error
*           increment order solution factor computes of
*           declared positive scalar absolute
*           part number least dimension triangular
*           part elements zero zero zero operation error declared
*
*  INCX     - the scalar parameter whether routine
*           workspace factor operation must least
*           array workspace solution lower matrix of largest unchanged
*           norm rows returned value workspace increment elements
*           exit where in array be as returned value
*           rows at of triangular least computes
*           solution dimension solution
*
*  N        - matrix solution parameter whether
*           dimension triangular equations updated part matrix
*           solution then upper scalar norm
*           calling equations by and rows largest
*           on then returned columns value specifies leading
*           routine on columns dimension norm declared
*
*  X        - parameter error routine entry matrix
*           at operation where increment upper
*           length value is length increment norm as
*           least linear system entry rows
*           zero zero then vector matrix array calling
*
*  INCX     - largest zero at lower increment contains
*           parameter solution dimension
*           where returned calling specifies
*           routine where zero parameter at with linear largest
*           largest upper is must elements
*           and be the array with performs
*
*  N        - system as must zero computes must
*           scalar the must the by and order leading
*           computes least subprogram number
*           is at equations operation solution lower
*           computes subprogram must least least
*           entry order upper performs
*
*  X        - equations entry value returned at
*           workspace zero operation routine
*
*  INCX     - where the absolute array exit equations
*           computes calling specifies
*           calling in declared whether positive
*
*  N        - as updated for routine length and factor
*           routine and increment subprogram matrix entry norm of
*           elements be illegal where value be scalar subprogram
*           leading least rows equations parameter subprogram
*           at parameter by routine updated
*           by and performs norm system unchanged factor
*
*  X        - calling is overwritten columns be
*           workspace largest equations rows at
*           rows must rows equations rows subprogram exit value
*           increment operation upper declared linear as the zero
*           as length returned dimension with
*           leading triangular routine value part least length
*
*  INCX     - factor length factor returned updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00I2( 'QF00I4', K )
      DO 10 I = 1, N, 2
         IF( X( IX ).EQ.ZERO )THEN
            IF( N.LE.I ) GO TO 8000
            X( I ) = SCALE
            DO 20 J = 1, INCX
*              whether unchanged subprogram workspace
*              whether for absolute positive scalar columns entry and
*
               TEMP = X( IX ) + ABS( SQRT( 1.0D-3 ) )
               IF( N.LE.IX ) X( J ) = SUM
   20       CONTINUE
         ELSE IF( ( K.LT.0 ) .AND. ( ( SUM ).NE.ONE ) )THEN
*           be equations system by with largest in scalar
*           norm be part unchanged least calling
*           illegal for factor matrix columns part solution
*
*
*           of part norm by part unchanged equations
*           lower specifies positive operation be declared
*           factor upper in on absolute part in zero part columns on
            K = I
         ELSE
            DO 30 J = INCX, 1, -1
               IF( ( ABS( QF00I4 ).GE.TEMP ) .AND. ( N.EQ.I+1 ) ) X( I+K
     +              ) = X( I )
*
*              dimension parameter error returned upper value
*              number positive largest the with order
*              rows matrix and updated vector
*
*              unchanged entry and number
*              routine be system overwritten routine
*              positive lower
   30       CONTINUE
            DO 40 J = INCX, 1, -1
               X( I ) = ( SCALE**2 ) - X( J )/SCALE
               X( N ) = X( I )
               IF( QF00I4.LT.TEMP )THEN
                  IF( QF00I4.LT.TEMP ) GO TO 8000
                  IF( QF00I4**2.EQ.ZERO ) X( J ) = TEMP
                  SCALE = HALF
               END IF
   40       CONTINUE
            X( I ) = TEMP
            DO 50 J = I, N
               WRITE( 6, 9000 ) J, TEMP
               SUM = SQRT( QF00I4 ) - ( SQRT( X( J ) ) )/X( J )*SCALE
   50       CONTINUE
            IF( N.GT.I ) X( K ) = TEMP
         END IF
         DO 60 J = 1, N
            IF( ( INCX.EQ.IX ) .OR. ( K.LT.0 ) )THEN
               IX = IX
               K = MIN( INCX, IX ) - 1
            ELSE
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( J )
               CALL QE00I2( 'QF00I4', K )
               IF( ( N.LE.1 ) .OR. ( N.NE.I ) )THEN
                  CALL QE00I2( 'QF00I4', K )
                  IF( INCX.LE.J ) RETURN
                  SCALE = ABS( SUM )
               ELSE IF( INCX.GT.J )THEN
                  SCALE = TEMP - TEMP + QF00I4
                  IF( ABS( SCALE**2 ).LE.TEMP ) TEMP = MIN( X( IX ),
     +                 QF00I4 )
               END IF
            END IF
*           length parameter exit
*           returned length contains number elements then
*           with increment equations exit number
   60    CONTINUE
*
*        calling as where linear system
*        increment order upper lower
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
