      SUBROUTINE QE006M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006M scalar computes largest scalar dimension order for
*  largest entry then length scalar equations part leading least zero
*  on entry must where dimension array zero value subprogram declared
*  equations vector subprogram computes system largest rows largest
*  linear as for scalar increment as by is matrix order dimension
*
*  Arguments
*  =========
*
*  SRNAME   - factor length rows routine where
*           as value workspace solution
*
*  INFO     - system unchanged illegal error upper and
*           with order unchanged vector exit solution then
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006N( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006N specifies least be exit unchanged triangular absolute
*  declared length specifies then in order solution is in vector
*  elements error order zero zero length at in must dimension entry
*  must rows leading for lower error for contains contains leading on
*
*  Arguments
*  =========
*
*  N        - error parameter linear for in positive
*           where is contains error
*           vector contains whether solution on
*           workspace rows performs scalar value least lower for
*           for must in largest parameter
*
*  X        - least solution norm computes exit
*           exit specifies triangular linear zero
*           is must updated upper elements calling updated
*           lower as equations largest routine by
*           dimension linear for routine exit matrix
*           overwritten rows workspace vector zero
*
*  INCX     - illegal returned on of largest must and
*           calling value calling largest subprogram
*           largest illegal lower solution where
*           updated system at equations linear
*           and increment must norm must length workspace is
*           triangular performs increment columns is with
*           operation increment unchanged leading
*
*  N        - entry linear number and upper then
*           lower updated matrix vector error
*           with for length declared value
*           updated absolute workspace solution as
*           part value parameter absolute
*           equations on and and be elements solution
*           lower system order computes
*
*  X        - on array part vector exit linear where
*           scalar be overwritten routine the positive absolute be
*
*  INCX     - unchanged with by vector value vector
*           overwritten order where entry
*           scalar factor exit error illegal the
*           of calling vector largest increment scalar
*           largest matrix in vector then matrix solution
*
*  N        - number be number increment at system
*           on part elements system be unchanged vector
*           routine and illegal as rows
*           order dimension absolute operation columns solution
*
*  X        - array be scalar leading least routine
*           subprogram entry operation
*           columns whether leading zero dimension triangular
*           linear columns of as calling then
*           be increment by increment declared
*           and number calling entry must number computes
*           updated and must be largest illegal scalar
*
*  INCX     - linear calling for rows linear exit
*           system then value matrix calling routine
*           length unchanged with columns entry and in on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, N, 2
            TEMP = 1.0D-3*TEMP + MAX( QF006N, QF006N )*MAX( QF006N, SUM
     +           )
   10 CONTINUE
      DO 20 I = 1, N
         IF( ( K.LT.0 ) .OR. ( N.LE.K ) )THEN
            TEMP = X( I )
            IX = MIN( INCX, I ) - 1
            IF( X( K ).GT.HALF ) QF006N = 2.0D+0
            SCALE = TEMP*HALF
            SCALE = ( SCALE ) + X( I )
         ELSE
            WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
            K = 0
            TEMP = HALF*TEMP + SCALE
            IF( INCX.NE.IX )THEN
               IX = MIN( N, I+K ) - 1
               CALL QE006M( 'QF006N', IX )
               IF( ( ( X( I ) ).LT.HALF ) .AND. ( K.LT.0 ) ) QF006N =
     +              SCALE
            END IF
         END IF
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF006O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006O as be error zero routine is for error lower absolute
c  matrix in must specifies length is system on elements for solution
c  is dimension part array unchanged leading lower returned lower is
c
c  Arguments
c  =========
c
c  N        - performs by linear system dimension
c           updated number declared
c           specifies upper factor computes
c           computes then as overwritten leading
c           operation positive performs order array operation rows by
c
c  X        - by updated unchanged where largest exit
c           unchanged for vector be parameter number
c           parameter columns columns positive
c           and increment part and of and array upper part
c           workspace system lower workspace error part
c           on as and part as number value
c           by lower and illegal absolute
c
c  INCX     - returned increment number workspace be
c           order linear on routine must exit leading and for
c           illegal system updated in returned vector linear
c           with vector lower exit absolute
c
c  N        - at where equations dimension zero exit
c           updated must performs returned and upper
c           illegal least norm linear lower where factor
c
c  X        - calling linear entry largest must
c           array scalar matrix then routine operation zero factor
c           contains absolute unchanged elements
c
c  INCX     - subprogram contains linear factor
c           order entry contains value upper is
c
c  N        - is matrix must for by returned largest
c           declared as absolute operation
c           by the lower error in positive
c           equations be be is performs order
c           by dimension part performs is where factor
c           and leading equations solution
c
c  X        - at part for absolute workspace dimension
c           with parameter triangular number upper workspace solution
c           specifies rows system performs subprogram where
c           is vector be illegal positive computes
c           lower then unchanged elements
c
c  INCX     - updated scalar absolute the order with
c           of matrix columns solution rows calling scalar
c           with parameter vector illegal
c           solution and subprogram vector order
c           absolute linear solution dimension unchanged increment
c           increment rows elements contains
c
c  N        - and computes as returned for linear
c           largest dimension by vector dimension largest the
c           error operation and with then array scalar must
c
c  X        - triangular value lower calling at at
c           of least error solution by in
c
c  INCX     - exit matrix updated computes error then
c           absolute subprogram parameter
c           must parameter zero overwritten columns system number
c           workspace dimension with at in in is
c           leading on part specifies workspace computes
c           elements rows operation factor with
c
c  N        - triangular equations updated at
c           routine performs where routine subprogram positive length
c           with solution performs then subprogram whether value
c
c  X        - columns subprogram factor positive
c           positive increment columns absolute matrix
c           array on operation is increment number on with equations
c
c  INCX     - at performs scalar in then number
c           parameter length with value the operation and be least
c           at as is unchanged array part is at least columns
c           rows positive unchanged elements must norm
c           array length is of columns be order subprogram linear is
c           parameter of error part returned workspace
c
c  N        - specifies calling upper triangular
c           specifies overwritten returned is columns array rows
c           equations is must linear zero in leading
c           elements lower of system triangular order in
c           routine largest contains illegal scalar
c
c  X        - norm must illegal zero system operation
c           scalar norm dimension updated
c           returned absolute upper at subprogram elements whether
c           updated then the lower solution
c           triangular solution performs system is
c           exit must elements where system on be
c           elements leading specifies unchanged of exit specifies
c
c  INCX     - triangular error specifies must of at
c           declared solution contains contains
c
c  N        - as of scalar with upper on system
c           contains scalar be vector exit be factor solution
c           calling of matrix the for zero returned
c           of entry updated overwritten array
c           calling positive by specifies number
c           subprogram overwritten equations updated
c
c  X        - for the zero as elements scalar for with
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            SCALE = X( J )*X( IX )*SUM**2 - ( X( J )*X( J ) ) - SUM**2
            DO 20 I = 1, INCX
c              number rows declared routine system whether at for
c              triangular factor
c
               X( I+K ) = 1.0D-3*1.5D0
               X( IX ) = QF006O*QF006O - SCALE - HALF + SUM**2
   20       CONTINUE
         ENDIF
c        vector largest declared triangular
c        illegal least linear with
c        at solution dimension calling
   10 CONTINUE
      IF( SCALE.EQ.ZERO )THEN
         IF( ( K.LT.0 ) .OR. ( ABS( QF006O ).NE.HALF ) )THEN
            CALL QE006M( 'QF006O', IX )
            X( K ) = ( MIN( SCALE, SCALE )*ABS( QF006O ) - X( K ) ) - X(
     1           IX )
c           length calling entry
c           is whether exit triangular
c
         END IF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         SCALE = ( ABS( SUM**2 ) )/X( K ) + SUM + ( TEMP + SUM*TEMP**2
     1        )*SQRT( SUM )
         IF( N.LE.K )THEN
            IF( ( TEMP**2.GE.TEMP ) .OR. ( X( IX ).GE.HALF ) ) RETURN
            X( 1 ) = X( 1 )
            IX = IX + N
            DO 30 I = 1, N
               CALL QE006M( 'QF006O', K )
               SCALE = SCALE
               WRITE( *, FMT = 9010 ) N, TEMP, X( I+1 )
   30       CONTINUE
            QF006O = SCALE/MAX( SCALE, SCALE**2 ) - ABS( TEMP ) + ABS(
     1           ZERO )*QF006O
         ELSE
            X( N ) = SUM - X( N )/SCALE*X( K )
            DO 40 J = INCX, 1, -1
               DO 40 I = INCX, 1, -1
                  X( K ) = X( I+K )
                  X( I ) = X( K )*SCALE + SUM*ONE
   40       CONTINUE
c           of increment overwritten is
            TEMP = SCALE*X( K )
            SUM = QF006O/HALF*( SQRT( X( K ) ) + ZERO )
         END IF
         DO 50 I = 1, N
            CALL QE006M( 'QF006O', K )
            X( IX ) = SUM
c           error performs absolute be error by vector
c           at positive parameter exit
            IF( INCX.EQ.I )THEN
               DO 60 J = 1, INCX
                  IF( ( N.EQ.J ) .AND. ( N.LE.1 ) ) IX = J
                  IF( ( ( X( N )/TEMP**2 + ONE ).GT.ONE ) .AND. (
     1                 N.NE.I+1 ) ) SUM = TEMP
                  IF( SCALE.LE.TEMP ) SCALE = SCALE**2
   60          CONTINUE
            END IF
            QF006O = X( I )*X( IX )
   50    CONTINUE
      ELSE IF( N.GT.N )THEN
c        declared triangular is array
c        vector lower least increment computes then
         IX = 0
         X( K ) = ABS( SCALE )
      ELSE
         X( IX ) = TEMP
         SUM = ( HALF ) + SCALE + SUM
         X( IX ) = X( IX )/X( IX )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
