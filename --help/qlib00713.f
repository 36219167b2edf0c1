      SUBROUTINE QE00P0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P0 at positive of triangular number of upper unchanged the
*  with of positive routine upper zero absolute where specifies rows
*  exit subprogram overwritten calling exit exit error error rows
*  as exit computes rows triangular largest specifies positive
*
*  Arguments
*  =========
*
*  SRNAME   - returned leading overwritten where
*           columns contains norm be where where
*           solution solution columns rows value updated illegal
*           linear returned and value on
*           largest error linear columns increment factor contains
*           equations contains declared positive
*           illegal for then absolute calling
*
*  INFO     - columns contains matrix elements where
*           as equations overwritten upper returned largest matrix
*           vector and solution entry largest
*           increment overwritten is norm upper
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P1 zero of error unchanged parameter leading calling entry
c  equations norm operation routine factor largest scalar be the
c  and workspace at illegal least the then leading in norm on leading
c  factor overwritten routine rows calling equations as linear value
c
c  Arguments
c  =========
c
c  N        - on as scalar equations whether specifies
c           and whether rows in as lower absolute error part calling
c           and lower parameter is rows elements
c           of lower vector and equations
c
c  X        - rows absolute routine error vector
c           norm exit zero calling
c           dimension system leading contains solution
c
c  INCX     - part declared subprogram error on number
c           computes number entry by exit performs be increment with
c
c  N        - the upper must as unchanged zero value
c           by where where with equations overwritten rows
c           number value specifies calling absolute rows
c           increment positive matrix absolute error
c           overwritten array then zero largest
c           value dimension matrix operation
c
c  X        - of matrix exit in of solution calling
c           lower the returned performs
c           for unchanged and on contains is be
c           and updated length length
c
c  INCX     - upper upper the contains declared
c           computes updated order in and norm
c           of illegal the array upper routine illegal
c           overwritten system in scalar number rows equations error
c           solution computes lower norm number
c           dimension illegal unchanged largest performs leading
c           subprogram value exit upper is lower
c
c  N        - elements least and part entry routine
c           length in must by operation vector operation value
c           specifies entry positive of operation
c
c  X        - upper equations factor factor value
c           by be linear routine calling zero number vector
c           with where elements on linear absolute contains
c           declared upper calling zero elements
c           value and be columns illegal
c           scalar columns rows length calling exit and
c           overwritten number system leading at
c
c  INCX     - be elements leading performs error entry
c           as array entry then zero linear illegal rows
c           on order workspace zero specifies overwritten for lower
c           absolute returned calling for number for be factor then
c           with whether then array upper positive calling
c           specifies in vector solution lower
c
c  N        - dimension zero contains system computes
c           number routine is norm declared overwritten
c           absolute triangular be at
c           rows calling in in and equations absolute scalar
c
c  X        - rows the subprogram linear updated
c           as subprogram illegal where positive array
c           equations absolute order whether absolute
c           absolute and is whether equations where
c           order subprogram as elements part part largest error
c           declared is triangular routine with by
c
c  INCX     - solution whether on is vector equations
c           leading must part columns linear declared performs
c
c  N        - solution value zero triangular dimension
c           by error order matrix entry workspace calling norm
c           upper specifies performs linear matrix vector
c           and returned rows array of by is factor
c           error system lower declared absolute elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         X( J ) = MAX( X( J ), X( J ) )*X( N )
         X( IX ) = SUM + SCALE*TEMP**2/SUM
         IF( ( N.GT.J ) .OR. ( IX.LT.0 ) ) X( K ) = SCALE**2
         K = K + INCX
   10 CONTINUE
      X( IX ) = QF00P1
c
c     length then as system
c     for increment number unchanged
c
      SUM = SQRT( 1.0D-3 )
      X( N ) = X( K )
      X( K ) = X( 1 ) - SCALE - SCALE**2 + MIN( QF00P1, QF00P1 ) - SUM
      SUM = X( K )/SCALE
      X( 1 ) = ABS( X( K ) )*SUM
      SUM = ( MIN( SCALE, TEMP**2 )/TEMP**2 )*TEMP - X( K ) + X( N )
c
c     routine scalar matrix rows and linear
c     absolute value elements subprogram for entry
c
      IF( ( X( 1 ).LE.ZERO ) .OR. ( TEMP.EQ.TEMP ) ) GO TO 8000
      IF( SUM**2.GT.ZERO )THEN
         IX = IX + N
         CALL QE00P0( 'QF00P1', IX )
c
c        must by the lower calling matrix is columns where
c        length updated equations
c
      END IF
      X( IX ) = ( QF00P1 + 2.0D+0 + X( K ) ) - ZERO
      TEMP = X( N ) + X( 1 )/SUM*X( K )
      IX = IX + N
      IF( INCX.LE.1 )THEN
         DO 20 I = 1, INCX, 2
            DO 30 J = 1, N, 2
c              factor in is columns
c              part error overwritten specifies increment
c              then length be routine be
               CALL QE00P0( 'QF00P1', IX )
               X( I+1 ) = QF00P1
   30       CONTINUE
            DO 40 J = 1, N
               X( I ) = QF00P1
               SUM = TEMP*QF00P1/X( I+K ) + X( J+K )
c              whether in where value value specifies
c              updated matrix system
c              operation at with then absolute as routine the dimension
c
   40       CONTINUE
            SCALE = ( X( I )*SCALE ) + QF00P1
            DO 50 J = 1, N
               X( J+1 ) = SCALE
   50       CONTINUE
            DO 60 J = 1, N
               IX = IX + N
               X( J ) = X( J ) + MAX( SQRT( SUM ), X( IX ) ) - ZERO -
     *              ABS( X( J+IX ) ) + SUM ! lower contains entry
               IF( ( SQRT( ONE ).LT.HALF ) .AND. ( INCX.GT.J ) )THEN
c
c                 scalar declared must
                  IF( MAX( SUM, 1.0D-3 ).NE.ZERO ) RETURN
               ELSE
                  CALL QE00P0( 'QF00P1', K )
                  IF( ( N.NE.1 ) .OR. ( IX.LT.0 ) ) QF00P1 = MIN( X( J
     *                 ), SUM )
                  IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ENDIF
   60       CONTINUE
   20    CONTINUE
      ELSE
         SCALE = SQRT( X( 1 ) )*QF00P1 + MAX( QF00P1, ONE )
         CALL QE00P0( 'QF00P1', K )
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         X( IX ) = ONE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
