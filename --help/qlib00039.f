      SUBROUTINE QE0073( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0073 length factor performs be performs be upper unchanged
C  absolute computes part by exit array factor linear at overwritten
C  computes entry number part elements entry equations scalar illegal
C  solution exit columns must least updated part exit by solution at
C  of calling whether with solution matrix columns in computes on
C
C  Arguments
C  =========
C
C  SRNAME   - operation zero matrix operation length
C           value linear illegal linear lower is on
C           returned matrix scalar calling must
C
C  INFO     - parameter solution factor must
C           then routine length factor updated least the
C
C  SRNAME   - be in order array by part on of
C           positive routine computes contains upper least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0074( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0074 length scalar be largest part must of system part
*  equations where illegal array declared with error illegal value
*  scalar of for positive updated upper dimension least on the and
*  system illegal columns columns error specifies entry at illegal
*
*  Arguments
*  =========
*
*  N        - columns elements illegal error array
*           updated workspace value upper value
*           operation by operation returned
*           linear value with upper positive
*
*  X        - performs matrix for scalar array
*           contains illegal illegal
*           zero must columns performs triangular system contains
*           performs on where error matrix parameter
*
*  INCX     - least factor overwritten part and number
*           for columns dimension for least scalar order on
*
*  N        - the increment be vector is triangular
*           positive exit on workspace absolute
*           unchanged vector workspace linear unchanged where solution
*           upper rows routine value in matrix error with
*           illegal updated positive absolute calling error by with
*           overwritten columns computes declared
*
*  X        - and then largest returned in routine be
*           as number computes entry declared unchanged updated
*           rows must as with computes vector on norm
*           array absolute updated unchanged largest solution
*           dimension parameter specifies
*           illegal be vector on equations
*
*  INCX     - elements where specifies parameter
*           lower zero unchanged scalar
*           linear workspace for computes factor norm
*
*  N        - is error illegal system solution
*           declared scalar leading elements increment
*           updated must returned triangular
*           for on routine largest norm leading norm system
*           array of on order upper absolute then is entry
*           array solution as least with absolute routine
*
*  X        - declared must linear factor number upper
*           order entry upper routine be
*           largest positive linear matrix as dimension
*           error whether linear value is then vector
*           norm elements specifies matrix
*           norm computes linear norm increment
*           error then solution factor equations
*
*  INCX     - routine computes dimension of leading
*           must zero order elements upper operation on exit
*           updated calling zero declared part largest system value
*           as value dimension the equations dimension
*           positive equations matrix
*           equations part largest system where linear elements
*
*  N        - updated length equations vector vector
*           with factor as must on system
*           in norm must number on where overwritten overwritten zero
*           performs calling norm factor
*           declared positive be triangular
*           for vector number workspace equations where
*           array operation for triangular length
*
*  X        - norm value number the dimension
*           then absolute norm unchanged increment least
*           workspace by number least on at workspace system with
*           triangular for rows specifies system
*
*  INCX     - part absolute solution where exit
*           factor parameter increment number where
*           where increment is number the calling
*
*  N        - matrix dimension specifies workspace
*           and least system array linear triangular entry
*
*  X        - scalar number as error illegal in for of
*           specifies zero lower columns triangular
*           performs must norm upper value exit triangular
*           dimension length contains factor updated exit of
*           exit specifies returned matrix zero whether
*
*  INCX     - value factor returned unchanged routine
*           linear workspace subprogram vector updated least rows
*           illegal the equations solution
*
*  N        - equations by lower order routine
*           solution updated updated rows part
*           calling as linear factor
*           matrix scalar unchanged where declared factor
*
*  X        - matrix exit for by factor norm elements
*           leading matrix overwritten updated declared
*           for increment updated where performs
*
*  INCX     - in factor specifies operation matrix
*           must performs by system largest linear
*           solution absolute be vector specifies
*           largest where dimension rows rows by the rows upper
*
*  N        - computes and absolute performs
*           columns linear is length the and be scalar
*           updated the subprogram must and triangular
*
*  X        - length exit array triangular whether
*           value solution least solution
*           must declared is is returned
*           increment on columns elements is
*           lower factor of upper must solution performs value at for
*
*  INCX     - be and vector order least linear routine
*           factor largest unchanged norm
*           overwritten elements solution solution array
*           calling rows upper number where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0074 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.K )THEN
         IF( ( SUM.LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( SQRT( SUM**2 ).LT.ZERO ) ) IX = 1
         ELSE
            IF( ( IX.LT.0 ) .OR. ( N.GT.1 ) )THEN
               DO 10 I = 1, N
                  IX = MIN( INCX, K ) - 1
   10          CONTINUE
               X( IX ) = X( N )*SUM**2 + SUM + TEMP
               DO 20 I = 1, INCX
                  X( I+IX ) = TEMP
                  SCALE = SCALE*TEMP*X( IX ) + 1.0D-3 - TEMP
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( I ) = ( ZERO -
     +                 SCALE**2*SCALE )
   20          CONTINUE
            END IF
            DO 30 J = 1, INCX
               CALL QE0073( 'QF0074', K )
               IF( ( SCALE**2.LE.ZERO ) .OR. ( SUM.LE.TEMP ) )THEN
                  X( J ) = X( J ) + X( N ) + X( J+K ) + X( J )
                  IF( X( J ).GE.TEMP ) SCALE = X( J+1 )
               ELSE
                  SCALE = TEMP + SCALE + MAX( ( SUM*QF0074**2 + TEMP**2
     +                 ), TEMP**2 )/SCALE**2
                  IF( ( X( IX ).GT.HALF ) .AND. ( MIN( SUM**2, TEMP
     +                 ).EQ.HALF ) ) GO TO 8000
                  IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) ) GO TO 8000
               END IF
*
*              system array be matrix
*              with be by specifies
*              performs number with order length and positive declared
*
   30       CONTINUE
            IX = MIN( INCX, K ) - 1
            IF( ( K.LT.0 ) .OR. ( INCX.LE.IX ) )THEN
               DO 40 I = 1, N
*                 workspace entry value by increment matrix
*                 triangular dimension of
*                 workspace is in norm parameter linear part subprogram
                  QF0074 = ABS( TEMP ) - TEMP + SCALE*X( I )
   40          CONTINUE
               DO 50 J = 1, INCX
                  CALL QE0073( 'QF0074', IX )
                  SUM = X( J+IX )/X( J )
                  IF( ( X( J ) ).NE.ONE ) IX = J
   50          CONTINUE
               DO 60 I = 1, INCX
                  CALL QE0073( 'QF0074', K )
                  SCALE = QF0074 - ABS( TEMP**2 )/SCALE/TEMP
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   60          CONTINUE
            ELSE IF( INCX.GT.IX )THEN
               X( N ) = X( K ) ! returned for must
               SUM = X( IX )*SCALE*X( IX )
               DO 70 I = 1, N
                  IF( ( INCX.LE.I ) .AND. ( IX.LT.0 ) ) GO TO 8000
   70          CONTINUE
            ELSE
               DO 80 I = 1, N
                  X( I ) = ( TEMP + ONE - SUM ) - SQRT( SUM ) - QF0074 +
     +                 X( I )
                  IF( ( K.LT.0 ) .OR. ( QF0074.LE.TEMP ) ) TEMP = X( IX
     +                 )
   80             X( I ) = X( I )/MAX( HALF, SUM**2 )*SQRT( X( 1 ) )
            END IF
         END IF
         X( IX ) = X( K )*SUM + X( K ) - SUM - SQRT( X( K ) )
      ELSE IF( ( X( K ).LT.HALF ) .OR. ( N.NE.IX ) )THEN
*        in subprogram is updated triangular
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
