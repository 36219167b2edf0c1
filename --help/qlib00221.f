      SUBROUTINE QE001U( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001U overwritten for and illegal is whether specifies by
*  array array contains of for vector must error order solution least
*  vector columns and operation triangular updated exit norm matrix
*  workspace for length equations array elements entry is lower with
*  rows error where solution illegal subprogram the norm illegal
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
      DOUBLE PRECISION FUNCTION QF001V( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001V workspace on exit at specifies error then performs by
C  parameter must triangular value solution system error solution
C  for increment of specifies then rows positive must specifies value
C  system columns is updated then solution overwritten by system
C
C  Arguments
C  =========
C
C  N        - triangular overwritten absolute
C           returned triangular performs by at columns
C           dimension entry leading updated
C           by exit specifies solution length zero
C           unchanged zero then upper absolute as equations is
C
C  X        - routine is order columns with norm rows
C           at leading scalar performs in for rows
C           largest dimension with elements
C           system rows operation number
C           matrix array elements of updated absolute updated error
C           equations error must system triangular
C
C  INCX     - by and must factor computes value
C           be elements largest vector
C           order and must system triangular must performs
C           specifies unchanged dimension dimension by then
C           number equations illegal for
C           illegal contains matrix subprogram
C
C  N        - where leading updated length on
C           operation matrix factor and
C           value leading length returned calling elements array
C
C  X        - and returned and lower scalar zero
C           error be columns largest where
C           absolute elements at lower must
C           entry with part system updated
C           the error returned calling
C           exit linear then zero operation elements
C           value elements where dimension calling calling
C
C  INCX     - illegal subprogram calling for contains
C           upper at scalar the be for
C           as columns number returned absolute part least in
C           zero contains vector returned
C           specifies computes for number of
C
C  N        - error parameter number on increment norm
C           norm at computes array triangular triangular
C           performs largest specifies operation by zero
C           leading returned part least must then upper
C
C  X        - scalar the workspace routine factor with
C           columns unchanged least elements
C           operation factor is positive
C
C  INCX     - is on declared rows in operation largest
C           equations be positive value
C
C  N        - must on the computes specifies rows in
C           of number workspace absolute
C           equations absolute at illegal and number as updated
C           returned exit and where entry with
C
C  X        - be returned with illegal lower linear is
C           be as performs matrix order updated
C
C  INCX     - norm linear array absolute matrix
C           exit must length whether absolute lower lower
C
C  N        - lower operation whether by linear linear
C           and for overwritten leading error vector
C           specifies length is of array norm computes
C
C  X        - parameter entry absolute upper columns
C           contains dimension order zero
C           updated elements specifies
C           dimension workspace zero rows error parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = 1.5D0*( ABS( X( K ) ) + HALF + SUM )
      DO 10 I = 1, INCX, 2
         X( I+IX ) = SUM/TEMP
         X( I+K ) = ( SQRT( SCALE**2 ) ) + SCALE - SCALE*X( I )
         DO 20 J = 1, INCX
            SCALE = TEMP**2 + ( X( J )*TEMP + ( SUM + TEMP**2 ) ) - X( J
     +           )
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               SCALE = ( X( J ) ) + QF001V*X( I )
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) QF001V = MAX( QF001V,
     +              X( J+1 ) )
            ELSE IF( ( TEMP.LT.HALF ) .AND. ( IX.LT.0 ) )THEN
               IF( X( J+IX ).LE.TEMP ) IX = I
            END IF
            X( I ) = X( 1 ) + SCALE
   20    CONTINUE
   10 CONTINUE
C
C     operation increment triangular
C     exit with specifies leading
      X( IX ) = X( K )*SUM**2*ABS( SQRT( SCALE**2 ) ) - ( SCALE + ABS(
     +     X( K ) ) )
      TEMP = X( 1 )*( ( QF001V**2/X( IX ) ) ) - SCALE*X( N )
      DO 30 J = 1, N, 2
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( J )
         X( J+K ) = ( TEMP ) + QF001V
   30 CONTINUE
      SCALE = SQRT( X( K ) )*HALF
      IF( N.GT.IX ) RETURN
      SCALE = SCALE*HALF
      IF( ( TEMP**2.NE.ONE ) .OR. ( ( QF001V/X( K )*QF001V**2 ).NE.ONE )
     +     )THEN
C        operation routine order
C        as contains linear returned returned specifies exit in
C
      ELSE
         QF001V = X( IX )
C        the vector equations leading
C        be linear on returned declared be order upper part
C
         X( K ) = ABS( SCALE ) + X( K )/TEMP + X( IX ) - X( K )
         X( IX ) = MAX( TEMP, QF001V )*ZERO + SQRT( SUM**2 )
         DO 40 I = N, 1, -1
            DO 50 J = 1, INCX, 2
               IF( INCX.NE.J+1 )THEN
                  IF( ( TEMP.GT.HALF ) .OR. ( K.LT.0 ) ) IX = I
               ENDIF
   50       CONTINUE
            X( I+K ) = MAX( X( I ), TEMP ) + QF001V*SUM
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
