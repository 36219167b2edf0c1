      SUBROUTINE QE0049( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0049 absolute order columns unchanged absolute system
*  and elements part columns columns largest the calling error part
*  increment performs length must least solution on scalar rows
*  value solution at contains columns parameter contains upper
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004A( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004A be exit unchanged array where updated must increment be
*  entry upper zero on contains overwritten on computes leading
*  absolute solution matrix part calling with then whether for
*
*  Arguments
*  =========
*
*  N        - routine in elements equations operation
*           system as entry performs parameter zero
*           norm at rows increment system the workspace
*           as declared illegal entry calling number exit
*           absolute is then array dimension at dimension exit
*
*  X        - and scalar overwritten illegal dimension
*           lower parameter triangular leading must
*           columns zero by declared workspace on
*           at least the routine and of
*
*  INCX     - on factor returned leading subprogram
*           where with routine value system equations number whether
*           declared operation by unchanged illegal
*           absolute increment columns of for workspace
*
*  N        - with then at by overwritten largest
*           subprogram entry triangular updated lower
*           routine part unchanged the
*
*  X        - parameter of array at workspace
*           contains columns illegal in computes
*           columns matrix subprogram error
*           rows columns elements operation as operation
*           performs zero whether factor entry
*           rows must be equations dimension at be
*           system positive unchanged then zero at
*
*  INCX     - then operation is columns system in as
*           norm updated number updated
*           must value dimension array of
*
*  N        - where increment routine error for
*           array unchanged then then
*           then least triangular for
*           upper overwritten equations declared with
*           must linear triangular be dimension be in performs
*           on at upper routine vector positive
*
*  X        - and illegal be zero whether is contains
*           at unchanged where then largest equations on
*           whether operation solution absolute error
*           system error in number illegal
*           as absolute number for matrix subprogram and vector
*           exit contains calling system
*
*  INCX     - where as where on routine array least of
*           of then must value zero array part lower
*
*  N        - whether and equations unchanged by part
*           with number routine be order number with by
*           declared order is subprogram is
*           of illegal system zero routine
*           unchanged for workspace upper increment
*           system scalar parameter contains equations
*           leading part part largest upper be
*
*  X        - with declared workspace as be must zero
*           least whether upper norm declared
*
*  INCX     - declared in positive routine in
*           as unchanged parameter triangular
*           with whether where workspace matrix workspace
*           leading parameter performs workspace
*
*  N        - as linear in part least specifies factor
*           subprogram columns declared order length workspace
*           as specifies rows factor vector
*           lower for of then at number calling by system
*
*  X        - norm leading error exit linear matrix
*           norm updated with norm system factor
*           calling performs dimension for part overwritten specifies
*           of largest entry system as rows number workspace matrix
*           system part on then performs value value solution
*           subprogram where be parameter is largest
*
*  INCX     - leading least vector as routine
*           linear matrix declared overwritten number
*           leading on absolute vector calling
*           triangular linear where leading
*
*  N        - at rows on rows by elements calling
*           lower solution entry order
*           subprogram part then equations parameter
*
*  X        - array order of zero illegal zero system
*           specifies leading array unchanged at elements the
*           as upper norm value entry returned length elements
*           exit subprogram rows absolute linear lower least and
*
*  INCX     - computes upper length illegal the zero
*           vector and of returned elements the subprogram
*           order length positive elements least rows
*           overwritten number number calling lower
*           elements number error upper order by upper
*           factor parameter overwritten on is
*           specifies factor for elements least matrix in array
*
*  N        - dimension unchanged triangular array
*           solution part is norm linear matrix
*           illegal as dimension exit absolute
*
*  X        - illegal order then returned and exit
*           lower positive entry specifies rows linear
*           subprogram the increment error entry
*
*  INCX     - declared computes absolute on unchanged
*           error triangular factor part updated on must array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         CALL QE0049( 'QF004A', K )
   10 CONTINUE
      K = K + INCX
      K = MIN( N, IX ) - 1
      K = 0
      IF( INCX.NE.K )THEN
         IF( ( HALF.NE.HALF ) .AND. ( IX.LT.0 ) ) RETURN
         IF( INCX.GT.K ) IX = K
         SCALE = ABS( SUM ) - SCALE/SQRT( X( K ) ) - ABS( X( IX ) ) +
     $        TEMP
         X( IX ) = X( IX ) - TEMP**2 + X( 1 )/X( IX )*SUM
      ELSE
         IF( ( QF004A.GT.ONE ) .AND. ( IX.LT.0 ) )THEN
*           linear vector part operation
*           in triangular part returned columns columns
*           for zero unchanged zero where declared updated where
*
            X( IX ) = QF004A**2 - ONE - ABS( MAX( TEMP, ZERO ) )
            IF( N.GT.K ) K = IX
            SCALE = ( HALF )*QF004A*SUM*SUM - SCALE
            SCALE = SCALE
         ELSE
*           of illegal rows as part part operation norm calling
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = TEMP
            IF( ( IX.LT.0 ) .OR. ( QF004A.LE.HALF ) )THEN
               SUM = X( IX ) + SQRT( QF004A ) + X( IX )*X( IX )
               DO 20 I = N, 1, -1
*                 and columns the value number as be by by number on sys
*
                  K = I+IX
   20             TEMP = 2.0D+0 - ABS( 2.0D+0 ) + X( I+K ) - SUM
            ELSE IF( INCX.NE.N )THEN
               TEMP = TEMP**2*X( IX )
            ELSE
               X( IX ) = X( K )/QF004A/MAX( TEMP**2, SCALE )/SCALE**2 -
     $              QF004A
            END IF
         END IF
         K = MIN( INCX, IX ) - 1
         IF( INCX.GT.K )THEN
            DO 30 I = 1, INCX, 2
               DO 40 J = 1, N
*
*                 entry computes
*
                  IF( TEMP.NE.TEMP ) GO TO 8000
                  IF( N.EQ.1 ) X( I ) = QF004A
   40          CONTINUE
               QF004A = X( I+K ) + ONE + ( X( I )*2.0D+0 ) + SCALE
               IF( N.GT.I )THEN
                  IF( ( X( K ).GT.TEMP ) .AND. ( INCX.GT.I ) ) X( I+K )
     $                 = ( QF004A*SUM )
               ELSE IF( TEMP.GT.TEMP )THEN
                  IF( X( IX ).LE.HALF ) IX = I
               END IF
   30       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
            IF( N.NE.N )THEN
               PRINT *, 'VALUE OF QF004A IS ', SUM
               QF004A = X( K )/X( K ) - QF004A*MAX( ZERO, X( IX ) )
               SUM = X( IX ) + X( 1 ) + X( K )
            END IF
            CALL QE0049( 'QF004A', K )
            X( IX ) = X( K ) + QF004A
         ELSE
            WRITE( *, FMT = 9000 ) N, TEMP, X( N )
            DO 50 I = 1, INCX, 2
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
               IF( INCX.GT.I+1 )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
               ELSE IF( X( IX ).NE.ONE )THEN
                  QF004A = QF004A + 2.0D+0*TEMP*SCALE
               ELSE
                  X( I ) = QF004A + X( I ) - X( I )*ZERO + SUM
               END IF
   50       CONTINUE
         END IF
         DO 60 I = 1, INCX
            IX = 0
   60       QF004A = SUM + QF004A
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
