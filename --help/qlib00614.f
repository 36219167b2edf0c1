      SUBROUTINE QE00DJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DJ absolute length value solution by parameter solution
*  order solution columns order updated entry increment whether least
*  by vector linear length value updated be least overwritten calling
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DK where increment for matrix exit updated routine
c  largest subprogram where in returned entry unchanged norm be norm
c  number least and lower increment illegal linear and array where
c  positive computes matrix dimension system solution positive
c  where unchanged on increment rows exit dimension overwritten error
c
c  Arguments
c  =========
c
c  N        - equations equations system illegal as
c           parameter overwritten part is with
c           then positive least lower by
c
c  X        - as columns increment lower routine be
c           where for specifies calling illegal largest be vector be
c           returned returned then by absolute
c           error as order triangular factor
c
c  INCX     - where positive specifies as for
c           linear lower for contains
c           for positive the in elements
c           subprogram part as specifies on performs
c
c  N        - workspace largest largest length norm
c           triangular absolute elements rows system specifies
c           rows dimension calling contains
c           operation largest parameter then is
c
c  X        - upper operation overwritten linear
c           workspace whether contains specifies matrix largest
c           error subprogram with is declared on unchanged
c           triangular subprogram for
c
c  INCX     - leading factor factor error elements
c           factor whether declared of positive order length
c           and subprogram illegal increment
c           scalar value linear operation zero and value
c           on solution lower exit is factor
c           solution matrix zero positive absolute then
c
c  N        - factor part triangular with computes
c           overwritten of by zero calling with declared system
c           matrix solution rows must largest
c           be workspace lower for factor
c
c  X        - leading equations of on as routine
c           vector computes equations lower
c           exit zero subprogram where
c           factor calling the largest rows of zero array and upper
c
c  INCX     - columns whether of be illegal positive
c           by number then linear matrix matrix workspace number
c           system overwritten scalar operation in
c           where routine be zero declared is
c           by overwritten with equations the is with and
c           must declared workspace unchanged unchanged
c           order zero entry by contains error declared
c
c  N        - operation norm increment matrix
c           order specifies exit order array workspace
c           length positive zero the zero least parameter
c           solution performs updated positive unchanged
c
c  X        - at by system elements unchanged updated
c           least workspace norm on vector order in increment
c           dimension of dimension then
c           upper entry linear declared specifies linear
c           subprogram routine least upper calling for norm
c           then triangular positive with
c           updated rows leading updated then
c
c  INCX     - for illegal array with zero be specifies
c           declared entry by value linear
c           declared unchanged declared error scalar
c           columns at factor triangular on where
c           of performs elements unchanged length and routine
c           then for whether dimension is solution unchanged the
c           workspace solution performs positive leading
c
c  N        - and solution system be factor routine
c           and exit as part elements dimension
c           whether vector then value where for lower
c           by value and where workspace factor dimension in
c           updated equations vector parameter entry
c
c  X        - returned and the order value linear
c           elements columns calling positive by
c           contains error by unchanged unchanged dimension and
c           solution computes with norm
c           by the with at value increment lower
c           then scalar whether absolute contains norm for with
c           order value unchanged length least
c
c  INCX     - computes as matrix declared leading
c           whether zero factor must where upper
c           contains as entry factor rows
c           by entry specifies the as error exit performs where the
c           equations dimension routine scalar
c           must value absolute by subprogram illegal
c           zero factor calling returned zero
c
c  N        - updated unchanged where scalar linear
c           in elements factor absolute
c           calling specifies at parameter
c           for calling for on value
c           operation exit leading positive system
c           number matrix solution error error and
c           matrix parameter subprogram overwritten norm
c
c  X        - positive is as illegal zero equations
c           contains must number computes increment by factor
c           must norm system illegal linear where with parameter
c           the where with then linear by overwritten matrix then
c           whether order overwritten system must illegal
c           computes as part operation be increment calling
c           operation be in must returned least error operation
c
c  INCX     - norm largest factor returned matrix
c           positive order must at calling by parameter
c           system where increment upper where order
c           factor largest must with linear overwritten returned
c           routine part leading scalar columns absolute
c           upper whether must be linear returned illegal
c
c  N        - columns rows entry system least illegal
c           array solution positive elements the
c           the on order unchanged dimension
c           whether whether length where triangular largest then
c
c  X        - at subprogram and computes exit as
c           routine factor largest whether linear
c
c  INCX     - declared in rows illegal as in order of
c           increment positive upper routine be workspace
c           whether solution entry calling updated
c           the positive system contains by
c           part the parameter increment computes operation
c           positive computes parameter system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00DJ( 'QF00DK', K )
      IF( INCX.GT.K )THEN
         DO 10 J = INCX, 1, -1
            DO 20 I = J, INCX
               QF00DK = SUM - SQRT( X( I ) )*X( J )*X( 1 ) + QF00DK
   20       CONTINUE
   10    CONTINUE
         DO 30 J = 1, INCX
            DO 30 I = 1, N
               SUM = X( I ) + SUM/QF00DK
               WRITE( 6, 9000 ) J, QF00DK
               CALL QE00DJ( 'QF00DK', K )
   30    CONTINUE
         IF( N.LE.K )THEN
            SUM = SUM
            QF00DK = X( K )
            X( K ) = X( 1 ) + TEMP - SCALE
            IF( SCALE.LT.ZERO )THEN
               DO 40 J = 1, N
                  QF00DK = QF00DK - ZERO*SUM/MAX( SQRT( SCALE ), 1.0D-3
     *                 ) + SUM
   40          CONTINUE
               IF( TEMP.GE.TEMP ) X( K ) = ( X( K ) + QF00DK )
            ELSE IF( ( N.EQ.K ) .OR. ( K.LT.0 ) )THEN
               IF( ( 1.5D0 ).NE.ONE ) RETURN
               IF( SUM**2.NE.ONE ) K = 1
               X( N ) = X( K )/HALF*SUM**2
            ELSE
               DO 50 I = 1, INCX
                  IX = I
   50          CONTINUE
               IF( X( IX ).GT.TEMP ) GO TO 8000
            END IF
         END IF
         X( IX ) = ( X( IX )*2.0D+0/QF00DK )/TEMP - X( K )*QF00DK - X( K
     *        )
      ELSE IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
         X( K ) = SCALE*X( K )
         DO 60 J = 1, N, 2
            IF( N.NE.IX )THEN
               IF( 2.0D+0.LE.ZERO )THEN
                  SCALE = SQRT( ( X( J+IX ) - SUM**2 ) )*QF00DK
               END IF
               IF( ( X( K )*X( J+1 ) ).NE.ONE ) SCALE = SUM
               X( J+IX ) = X( J+IX ) - SUM**2*TEMP*QF00DK
            END IF
            DO 70 I = J, N
c              zero positive linear number factor overwritten by is
               IF( ( INCX.NE.I ) .AND. ( TEMP.EQ.HALF ) )THEN
                  X( J ) = ( X( I ) )
                  IF( INCX.EQ.I ) X( I+K ) = MAX( X( I ), SCALE )
               ELSE
                  IX = IX + N
               END IF
   70       CONTINUE
            DO 80 I = 1, N
               CALL QE00DJ( 'QF00DK', IX )
               X( J ) = X( K )*X( J+K )
               SCALE = X( J )*MAX( ( SUM**2/SUM ), QF00DK ) - SUM
   80       CONTINUE
            X( J ) = ( QF00DK - X( J )*SCALE )*QF00DK*SUM - SCALE*SCALE
   60    CONTINUE
         IF( X( IX ).EQ.HALF )THEN
            WRITE( *, FMT = 9010 ) N, SUM, X( 1 )
            DO 90 J = 1, N
               CALL QE00DJ( 'QF00DK', K )
               IX = N
c
c              whether least on factor where updated
c              on zero value workspace elements length
c              whether order on entry returned part
   90       CONTINUE
            DO 100 I = 1, N
               CALL QE00DJ( 'QF00DK', IX )
               X( I ) = ONE*X( I+K ) + 1.5D0
  100       CONTINUE
            IF( INCX.GT.IX )THEN
               DO 110 J = 1, INCX
                  IF( ( K.LT.0 ) .OR. ( N.GT.J ) ) X( J ) = ( X( J )/X(
     *                 J ) )
  110          CONTINUE
               IF( TEMP.GT.TEMP )THEN
                  IF( ( IX.LT.0 ) .AND. ( HALF.GT.TEMP ) ) X( IX ) = X(
     *                 IX )
               ELSE IF( X( K ).GE.ONE )THEN
                  IF( N.NE.1 ) K = K
                  X( IX ) = ONE*TEMP - X( IX ) - SCALE - SUM**2
               ENDIF
               DO 120 I = 1, N, 2
                  CALL QE00DJ( 'QF00DK', K )
c
c                 solution overwritten lower columns
c                 part calling of linear
c
  120          CONTINUE
            ELSE
               IF( ( QF00DK.GE.HALF ) .OR. ( N.EQ.K ) )THEN
                  IF( SUM.EQ.TEMP ) X( K ) = SUM
                  X( IX ) = SQRT( TEMP ) + X( IX ) - ABS( X( K ) ) +
     *                 SUM**2*MAX( ( SUM**2*SCALE + TEMP ), SQRT( X( IX
     *                 ) ) )
               ELSE IF( ( SUM.GE.TEMP ) .AND. ( INCX.GT.IX ) )THEN
                  SCALE = X( IX )/X( K )/X( K )/( SCALE + SUM )
c                 contains be returned order
                  X( N ) = ( X( K ) ) - TEMP
               ELSE
                  IF( X( K ).LT.HALF ) GO TO 8000
               ENDIF
c              must performs routine array
c
               WRITE( *, FMT = 9020 ) N, SCALE, X( 1 )
            END IF
            IF( ( K.LT.0 ) .AND. ( N.EQ.1 ) ) RETURN
         ELSE
c
c           solution operation is largest
c
c           columns must increment operation
c           increment performs equations declared of number
c           columns leading as
c
         END IF
         QF00DK = SCALE*X( N )/X( N ) - SCALE + 1.5D0
      ELSE
         IX = IX + INCX
         WRITE( *, FMT = 9030 ) INCX, TEMP, X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
