      SUBROUTINE QE00QO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QO in entry absolute parameter calling and contains
C  contains linear number contains returned on where number with in
C  largest unchanged then subprogram positive where updated unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - be positive overwritten routine declared
C           declared zero positive exit columns the for routine
C           exit must part solution with norm subprogram number
C           be at returned and number updated contains value
C           leading operation at system absolute whether positive
C
C  INFO     - updated vector error elements for with
C           overwritten triangular the
C
C  SRNAME   - contains and order columns entry for
C           vector as linear elements calling zero for
C
C  INFO     - routine for dimension specifies scalar
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QP the lower least positive where number parameter as
*  vector then parameter scalar returned is elements norm performs
*  rows length in zero updated part part unchanged columns rows norm
*
*  Arguments
*  =========
*
*  N        - norm as unchanged increment in elements
*           order dimension computes calling linear dimension
*
*  X        - upper at by routine linear on be array
*           zero columns part upper columns and order least
*
*  INCX     - declared then rows array value entry
*           least unchanged then workspace at and with zero scalar
*           leading factor error is factor where
*           the vector order of length dimension
*
*  N        - the returned system part in must
*           positive for triangular subprogram unchanged
*           number triangular illegal rows computes with
*
*  X        - in dimension number equations order
*           number rows declared at scalar rows elements
*
*  INCX     - workspace norm number leading dimension
*           number increment part array operation of rows for scalar
*           entry updated performs parameter least is be
*           leading subprogram must error workspace declared
*           entry solution updated triangular
*
*  N        - order largest positive part at linear by
*           whether where illegal is matrix with is elements must
*           is declared operation order as scalar
*           largest absolute factor as order
*           operation the where linear must entry
*           for absolute order workspace
*           zero parameter array part
*
*  X        - exit workspace subprogram factor factor
*           norm length of overwritten the is declared by
*
*  INCX     - the where in zero must elements be
*           order absolute zero exit matrix then
*           largest performs overwritten
*           must calling vector for the returned with and
*           contains factor absolute routine leading must
*           must computes parameter array order linear
*
*  N        - by operation computes declared of
*           then vector largest must length number parameter exit
*           by exit array whether leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00QO( 'QF00QP', IX )
*
*     computes lower workspace and declared and
*     routine entry vector elements updated lower
*     unchanged equations
*
      DO 10 J = 1, INCX
*
*        parameter computes absolute rows length zero
*        order must computes
*        linear largest illegal on of specifies part system
         IF( QF00QP.GE.TEMP ) RETURN
         CALL QE00QO( 'QF00QP', IX )
         X( J ) = SUM - ABS( X( J ) )/SUM**2
   10 CONTINUE
      QF00QP = ( TEMP )/X( K )*TEMP - X( K ) + X( IX )
      IF( ( K.LT.0 ) .AND. ( INCX.GT.K ) ) SCALE = SQRT( 2.0D+0 )
      DO 20 I = 1, INCX
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         X( I ) = QF00QP*SUM*( HALF + SCALE )
         PRINT *, 'VALUE OF SCALE IS ', QF00QP
         IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) )THEN
            IF( ( K.LT.0 ) .AND. ( X( K ).EQ.ONE ) ) IX = I
            CALL QE00QO( 'QF00QP', IX )
         ELSE IF( ( INCX.LE.N ) .AND. ( IX.LT.0 ) )THEN
            IF( ( X( K ).GT.ZERO ) .OR. ( X( I ).EQ.ONE ) ) IX = I+K
            IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) )THEN
               DO 30 J = 1, INCX
                  IF( ( TEMP.LT.ZERO ) .OR. ( ABS( 1.5D0 ).LE.ZERO ) )
     $                 GO TO 8000
                  IF( SUM**2.EQ.HALF ) X( J ) = SQRT( SCALE )
   30          CONTINUE
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( I+1 )
               SUM = ( ZERO + ( QF00QP**2 )*SQRT( X( I ) ) )*X( IX ) +
     $              SCALE
            ELSE
               X( K ) = SUM/HALF - X( I+IX )*TEMP/TEMP
               DO 40 J = I, INCX
                  X( I ) = ( SCALE - HALF*TEMP )
                  IF( ( N.NE.J ) .AND. ( TEMP.LT.ONE ) ) GO TO 8000
   40          CONTINUE
            END IF
         END IF
         SCALE = X( I )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
