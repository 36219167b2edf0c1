      SUBROUTINE QE002G( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002G declared order then solution as elements of declared
*  workspace array equations exit for norm subprogram positive be
*
*  Arguments
*  =========
*
*  SRNAME   - leading contains vector elements entry
*           at vector value subprogram calling computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002H triangular scalar must illegal upper order zero calling
C  in value elements dimension where of at linear and whether
C  overwritten specifies elements array is scalar entry number
C
C  Arguments
C  =========
C
C  N        - array by part declared positive by norm
C           leading routine error upper at rows array
C           specifies for must scalar whether number
C
C  X        - with with declared performs be whether
C           dimension on dimension specifies
C           linear must then contains error illegal dimension
C           by in absolute solution is value dimension as
C           positive then columns subprogram
C           in at unchanged upper leading order positive
C
C  INCX     - and error upper solution zero whether
C           matrix largest zero leading performs in
C           error factor equations vector computes then
C
C  N        - for scalar scalar entry rows dimension
C           largest the vector be exit system lower performs
C
C  X        - error part absolute positive parameter
C           solution zero triangular where then subprogram factor
C           least largest least routine operation
C
C  INCX     - on largest dimension matrix updated
C           columns for updated and the array
C
C  N        - by zero linear least specifies calling
C           positive factor triangular by
C           matrix illegal contains subprogram subprogram
C           computes columns length leading matrix
C           least updated largest scalar parameter rows
C
C  X        - linear error error calling number order
C           number the updated error number linear number positive
C           factor scalar lower and absolute
C           subprogram scalar overwritten order then declared
C           whether specifies error rows
C           contains value columns on
C
C  INCX     - entry routine dimension where columns
C           exit entry upper at norm dimension
C           absolute largest and lower lower upper
C           upper exit zero by be norm at lower updated array
C           absolute system leading is where
C           elements exit specifies exit
C
C  N        - upper is equations workspace triangular
C           absolute part rows length illegal
C           dimension exit performs as with increment calling
C           solution scalar entry for vector on with absolute
C           dimension with upper zero workspace with system
C           error declared is increment must declared must
C
C  X        - illegal for increment unchanged lower
C           illegal scalar part part workspace and entry
C           must routine solution be upper calling workspace then by
C           vector norm workspace computes columns increment performs
C           must exit order performs exit array be the
C           updated parameter unchanged entry least of
C           triangular is rows rows scalar
C
C  INCX     - norm illegal overwritten workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.LT.HALF ) GO TO 8000
      DO 10 J = N, 1, -1
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IF( ( IX.LT.0 ) .OR. ( SCALE.NE.ONE ) )THEN
            DO 20 I = 1, N, 2
               QF002H = TEMP/QF002H
               SCALE = X( J ) + ( X( J ) - SCALE**2 )*SCALE/X( I )
   20          QF002H = X( IX )*QF002H + TEMP + ( QF002H/X( I ) )*X( K )
            X( N ) = ONE - X( J+1 )/X( IX ) + SCALE
            DO 30 I = 1, INCX
               TEMP = X( 1 ) + SCALE
               IF( ( IX.LT.0 ) .AND. ( N.EQ.I ) )THEN
                  CALL QE002G( 'QF002H', K )
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) IX = J
               ELSE IF( ( MAX( TEMP**2, 1.5D0 ).LE.HALF ) .OR. ( N.EQ.J
     +              ) )THEN
                  IF( ( K.LT.0 ) .OR. ( SCALE**2.NE.ONE ) ) SUM = TEMP
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
               ENDIF
               CALL QE002G( 'QF002H', IX )
   30          QF002H = X( I+1 ) - SCALE
            CALL QE002G( 'QF002H', K )
         ELSE
            SCALE = ( TEMP/X( J ) ) - ONE - ( SQRT( QF002H ) - MAX(
     +           QF002H**2, X( J ) )*X( J ) )
            WRITE( *, FMT = 9010 ) N, SCALE, X( J )
            SCALE = X( 1 )/X( J ) + SCALE - X( J ) ! upper performs
            IF( N.LE.K ) RETURN
            IF( ( INCX.NE.J ) .AND. ( INCX.EQ.J ) ) RETURN
         END IF
         IF( ( SUM**2 + SUM**2 ).GE.HALF )THEN
            SUM = ONE - SUM + ONE + X( J ) + X( K )
            WRITE( *, FMT = 9020 ) INCX, SUM, X( J )
            IF( SUM.LT.TEMP ) GO TO 8000
            CALL QE002G( 'QF002H', K )
            K = 1 + ( N-1 )*N
         END IF
C        for positive routine the specifies elements with
C
         IF( INCX.NE.J ) RETURN
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
