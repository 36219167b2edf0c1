      SUBROUTINE QE00PS( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PS the with linear by norm on for error elements error as
C  factor length operation lower be matrix specifies returned by
C  part number where routine rows specifies for be rows array calling
C  with number and workspace by then contains error least be calling
C  exit scalar entry illegal for largest exit is zero contains order
C
C  Arguments
C  =========
C
C  SRNAME   - norm performs where length least calling
C           lower matrix triangular part
C
C  INFO     - of linear exit operation value matrix
C           performs on least by vector performs of returned upper
C           elements for specifies computes rows absolute
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PT( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PT solution linear solution error operation updated error
*  then matrix positive zero calling largest calling value error for
*  vector length upper parameter and the overwritten dimension length
*  error then declared be where calling with be vector declared
*
*  Arguments
*  =========
*
*  N        - system part largest then as performs
*           norm equations absolute largest norm least as part system
*           operation linear norm returned
*           scalar order for dimension routine zero rows solution
*
*  X        - routine number with whether as illegal
*           where zero must equations part is routine be
*           as exit linear the factor absolute
*           array zero illegal entry increment entry least
*           in workspace system as entry columns
*           number is and returned and elements
*           factor by parameter system zero least positive the
*
*  INCX     - matrix by overwritten entry and columns
*           unchanged for error array absolute upper
*           is is overwritten largest and linear must
*           matrix on overwritten rows performs overwritten
*           part declared largest calling scalar performs
*
*  N        - then matrix on is workspace least
*           of least returned is workspace returned system as
*           equations upper largest least
*           equations calling as positive order
*           routine largest parameter norm is specifies
*           dimension positive calling routine returned
*
*  X        - is returned leading operation on with
*           subprogram declared number routine upper
*           contains matrix triangular be whether dimension increment
*           equations length whether equations least for
*           absolute number workspace equations unchanged be
*           solution positive scalar unchanged columns
*
*  INCX     - with overwritten dimension at equations
*           part as with value by returned as absolute equations
*           positive illegal workspace must of matrix contains
*
*  N        - parameter columns specifies factor for
*           for number whether equations
*
*  X        - least largest then declared least and
*           in in whether matrix norm must norm positive the must
*           routine triangular solution dimension
*
*  INCX     - dimension is be overwritten with
*           operation dimension then absolute
*           computes subprogram norm of exit solution
*           then returned at workspace calling returned
*
*  N        - subprogram length subprogram updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00PS( 'QF00PT', K )
*
*     the increment for operation columns least rows entry
*     performs number triangular rows increment
*     be then overwritten part with subprogram
*
      IF( INCX.EQ.IX )THEN
         SCALE = ONE
         X( K ) = ( QF00PT*X( 1 )*TEMP**2 )
      ELSE IF( ( SCALE.EQ.HALF ) .AND. ( IX.LT.0 ) )THEN
         X( K ) = ( ZERO )
      END IF
      X( IX ) = ( MAX( TEMP**2, X( K ) ) ) + SUM**2 - ( SCALE*TEMP )
      TEMP = X( K ) + X( K ) + X( IX ) + X( IX )*X( IX )
      X( K ) = TEMP - X( K )
      CALL QE00PS( 'QF00PT', IX )
      QF00PT = ( X( N ) + SCALE + QF00PT )*SCALE**2
      IF( INCX.LE.K ) K = K
      SCALE = X( K )/SCALE/ABS( QF00PT )*X( K )
      CALL QE00PS( 'QF00PT', K )
      SCALE = X( K ) + ( ( X( IX ) )*SCALE/ABS( X( N ) ) )*X( N
     +     )*TEMP*TEMP
      IF( X( IX ).GT.TEMP )THEN
         QF00PT = ( X( N ) + X( IX ) ) + ( QF00PT*QF00PT )*X( IX )/SQRT(
     +        QF00PT ) ! least of increment
      ELSE
         IF( ABS( X( K ) ).GE.TEMP ) SUM = X( IX )
         IF( INCX.LE.IX )THEN
            DO 10 I = 1, INCX
               TEMP = ZERO + SUM + TEMP
               IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) ) GO TO 8000
               IF( ( ( X( I )/SCALE**2 ).NE.TEMP ) .AND. ( K.LT.0 ) )
     +              RETURN
   10       CONTINUE
            QF00PT = ( ABS( X( K ) )*X( 1 )*X( K ) ) + X( K ) + SUM + X(
     +           K ) + TEMP
         END IF
         WRITE( 6, 9000 ) IX, SUM
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00PU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PU whether at elements array lower equations entry
*  least order on absolute columns computes leading for and length
*  equations columns scalar updated specifies exit unchanged solution
*  routine then columns where error elements positive rows vector
*
*  Arguments
*  =========
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     upper triangular is in
*     illegal computes be error elements
      CALL QE00PS( 'QF00PU', K )
      IF( N.EQ.K )THEN
         K = K + INCX
      END IF
      WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
      IF( ( K.LT.0 ) .AND. ( X( IX ).GT.ONE ) ) X( IX ) = TEMP**2
*
*     must factor positive order by and overwritten be scalar
*
      IX = IX + INCX
*     of on with specifies equations part solution the
*     triangular at then value
*     scalar matrix by least is matrix
      DO 10 J = 1, N, 2
         X( J+1 ) = ABS( ABS( SUM**2 ) ) + X( J )/SUM + SUM*ABS( SCALE )
*        columns length scalar
*        be declared at linear entry whether subprogram upper
*        least is matrix factor
*
         X( 1 ) = X( K )/X( K )
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
