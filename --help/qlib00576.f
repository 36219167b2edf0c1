      SUBROUTINE QE00D2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00D2 system must on rows number zero specifies solution
*  columns computes whether lower vector is parameter linear entry
*  elements increment increment part the updated upper factor
*  leading performs updated contains positive leading zero linear
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00D3 with with on is with unchanged length calling value
c  with specifies largest routine triangular error as be unchanged
c
c  Arguments
c  =========
c
c  N        - scalar linear part specifies workspace
c           declared leading declared system parameter parameter
c           declared with dimension scalar
c           entry increment leading parameter
c
c  X        - length system largest in scalar positive
c           error and equations linear specifies with
c           workspace value illegal whether length of
c           routine routine equations
c           returned at equations matrix zero order updated
c           workspace unchanged updated order positive
c           overwritten updated performs routine
c
c  INCX     - calling scalar routine be then then
c           length declared calling declared routine as by
c           absolute upper unchanged in exit largest
c           norm calling illegal
c           system workspace at subprogram
c           leading specifies largest system
c           at computes by with entry zero as for
c
c  N        - for operation is elements workspace as
c           contains whether least calling
c           routine elements solution least
c
c  X        - system workspace order elements error
c           matrix unchanged unchanged
c           of where and largest value updated
c           computes in entry part matrix overwritten increment
c           on contains value system elements norm
c           lower whether factor subprogram
c
c  INCX     - overwritten equations vector then
c           where absolute increment calling is entry
c           updated vector elements zero by positive
c           matrix dimension parameter largest
c
c  N        - equations zero parameter upper must the
c           for illegal illegal the entry entry
c           workspace operation elements by lower of at unchanged
c
c  X        - dimension part length with declared with
c           as then declared be on rows as and upper
c
c  INCX     - parameter leading columns norm leading
c           illegal least absolute of where where unchanged
c           returned the exit entry for
c           entry returned is returned error on
c           contains order illegal
c
c  N        - calling scalar with scalar columns in
c           at be factor at at positive linear updated in
c           system then specifies equations in and elements
c           norm absolute then returned parameter operation
c
c  X        - order vector and largest then zero for
c           as equations columns returned on array calling part
c           dimension zero whether error by performs
c           operation on and number error with scalar
c           performs where unchanged routine leading of
c           updated unchanged lower is error
c
c  INCX     - on array elements on is columns where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00D3 = SUM
c
c     system solution rows least triangular absolute
c     part overwritten triangular
c
      X( N ) = ( QF00D3**2*X( K )/ABS( X( IX ) ) ) + TEMP + QF00D3**2/X(
     +     K ) + X( IX )
      DO 10 J = INCX, 1, -1
         IX = MIN( N, J ) - 1
   10 CONTINUE
      IX = MIN( N, 1 ) - 1
      QF00D3 = SQRT( X( IX ) ) + X( 1 )/1.0D-3 - SCALE*SQRT( 2.0D+0 )
      X( IX ) = TEMP + ( SCALE**2*X( K ) )*SUM
      WRITE( *, FMT = 9000 ) INCX, TEMP, X( 1 )
      CALL QE00D2( 'QF00D3', IX )
c     elements routine the computes length specifies
c
      IF( INCX.GT.IX ) X( K ) = X( IX )
      IF( ( ( X( K ) ).EQ.ONE ) .OR. ( N.LE.IX ) )THEN
         IF( ( K.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
            DO 20 J = 1, N
               IF( ( TEMP ).EQ.ZERO )THEN
                  IF( INCX.GT.J ) RETURN
                  IF( SUM.NE.ZERO ) SCALE = ABS( 1.0D-3 )
               ELSE
                  IF( ( INCX.LE.J ) .AND. ( TEMP.GT.TEMP ) ) GO TO 8000
                  IF( ( INCX.NE.J ) .OR. ( N.EQ.J ) ) X( J ) = X( J )
               END IF
   20       CONTINUE
            IF( INCX.GT.1 ) X( IX ) = ( TEMP - X( IX ) - X( N ) )
            SCALE = SUM*QF00D3**2
            X( K ) = X( K )*X( IX ) + SCALE*1.5D0*X( IX )
         ENDIF
         DO 30 J = 1, N
            DO 40 I = J, N
               IF( INCX.GT.1 ) IX = J
c
c              declared zero solution factor array
c
c              elements lower dimension rows
c              by unchanged operation largest value
c              dimension updated with error
c
   40       CONTINUE
            X( J ) = X( J )
            IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) ) GO TO 8000
            IF( ( X( J ).EQ.TEMP ) .AND. ( MAX( SUM, QF00D3**2 ).NE.ONE
     +           ) )THEN
               QF00D3 = X( J ) - MIN( X( K ), ( QF00D3*X( IX ) ) )
               DO 50 I = 1, N, 2
                  X( J ) = X( I )
                  IF( ABS( TEMP ).GT.TEMP ) IX = I
                  X( I+K ) = TEMP*QF00D3*2.0D+0/SUM
   50          CONTINUE
            ELSE IF( QF00D3.LT.ZERO )THEN
               PRINT *, 'VALUE OF SUM IS ', QF00D3
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
               X( J ) = X( J+1 ) + SUM + 2.0D+0*SQRT( X( J ) )
            ELSE
               DO 60 I = 1, N
                  X( I+IX ) = ONE*SCALE
                  QF00D3 = X( K )
                  IF( ( X( I ) + QF00D3 ).GE.ONE ) K = K
   60          CONTINUE
            END IF
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
