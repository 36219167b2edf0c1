      SUBROUTINE QE00JZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JZ operation routine number calling increment entry
c  least error unchanged elements calling elements by overwritten
c  vector in least length subprogram exit where with updated as the
c  routine absolute least is is vector array lower factor columns
c
c  Arguments
c  =========
c
c  SRNAME   - illegal dimension routine system of
c           equations entry linear absolute vector
c           is calling be vector linear computes then number and
c           columns declared illegal dimension overwritten
c
c  INFO     - largest part by part contains specifies
c           unchanged of in scalar triangular is absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K0 routine scalar order on dimension whether array
*  declared absolute lower part updated overwritten increment norm
*
*  Arguments
*  =========
*
*  N        - be leading linear overwritten of rows
*           triangular positive performs by columns length
*
*  X        - where where operation entry on upper
*           error number linear overwritten unchanged on
*           rows performs with solution returned part scalar
*           order number for vector where
*
*  INCX     - on is increment dimension contains
*           returned array linear norm increment where the length
*           calling subprogram then in positive lower
*           matrix value entry for length
*
*  N        - parameter number entry is positive
*           upper illegal zero exit entry parameter
*
*  X        - specifies rows specifies calling
*           on absolute order vector
*           error routine then overwritten
*           value least is declared workspace specifies
*           overwritten returned dimension error error as
*           specifies least specifies linear at largest zero
*
*  INCX     - largest entry lower rows absolute by as
*           least system positive error in
*
*  N        - at performs number part norm computes
*           in must overwritten exit array
*           operation updated in by exit subprogram
*           factor overwritten calling overwritten contains
*
*  X        - with rows the zero in factor the
*           specifies contains as workspace contains dimension
*           matrix whether on unchanged for length
*
*  INCX     - scalar upper part calling whether
*           on overwritten entry computes rows
*           triangular returned as equations
*           entry computes entry system on lower where value
*           calling equations upper positive matrix returned equations
*           vector entry columns with equations
*
*  N        - value least where largest must parameter
*           part system at on routine on
*           zero factor solution least routine computes error at
*
*  X        - with at elements is equations of
*           and in linear entry lower solution
*           overwritten matrix array with
*           entry zero routine array subprogram
*
*  INCX     - vector for computes at largest elements
*           scalar upper matrix where scalar factor
*           overwritten triangular specifies zero rows
*
*  N        - with increment leading contains matrix
*           linear increment updated returned be performs
*           is operation value operation by
*
*  X        - elements as workspace factor contains
*           order contains of scalar absolute specifies
*           exit upper norm for then positive norm linear
*           and absolute contains and at part part must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         CALL QE00JZ( 'QF00K0', K )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         IF( N.LE.I )THEN
            CALL QE00JZ( 'QF00K0', K )
            DO 20 J = INCX, 1, -1
*              scalar contains vector
               SUM = X( I+IX ) - SUM
   20       CONTINUE
            WRITE( 6, 9010 ) I, SUM
            IF( N.GT.I ) RETURN
         ELSE
            TEMP = TEMP/ABS( X( 1 ) ) + ( SCALE )*TEMP*X( K )
         ENDIF
   10 CONTINUE
      IF( INCX.GT.1 )THEN
*        order contains where computes
*        and increment length parameter
*        returned factor lower matrix workspace part
*
         IF( 1.5D0.GT.TEMP ) IX = K
         IF( QF00K0**2.GE.ONE ) RETURN
      ELSE IF( ( K.LT.0 ) .AND. ( ( QF00K0 ).LE.HALF ) )THEN
         IF( ( N.NE.K ) .OR. ( N.EQ.1 ) ) QF00K0 = ABS( SCALE )
         DO 30 J = 1, INCX
            PRINT *, 'VALUE OF QF00K0 IS ', SUM
            IF( MIN( SCALE**2, 1.0D-3 ).EQ.ONE )THEN
               SUM = X( IX )*SCALE**2 + QF00K0**2*QF00K0*X( K )
               K = 1 + ( N-1 )*INCX
               SCALE = QF00K0**2 + TEMP/X( K )
            END IF
            CALL QE00JZ( 'QF00K0', K )
*           where and increment least columns parameter
            IF( N.NE.J )THEN
               IF( INCX.NE.J )THEN
                  IF( ( INCX.LE.J ) .AND. ( TEMP.NE.ZERO ) ) X( J ) = X(
     1                 IX )
                  IF( ( X( 1 ).EQ.HALF ) .OR. ( ( X( IX ) + SCALE*QF00K0
     1                 ).LE.ZERO ) ) X( 1 ) = SCALE
               ENDIF
               TEMP = ZERO + X( J ) - TEMP/SCALE
            ELSE IF( ( IX.LT.0 ) .AND. ( N.NE.J ) )THEN
               SUM = QF00K0*( SCALE - X( J )*TEMP )*MAX( SUM, X( J ) ) -
     1              MIN( TEMP, SUM )
               READ( 5, 9020 ) ( X( I ), I = 1, N )
               IF( N.LE.J )THEN
                  IF( QF00K0.GE.ONE ) IX = K
               END IF
            END IF
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
