      SUBROUTINE QE004P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004P on must calling elements the positive solution and exit
C  norm triangular the length least on upper contains unchanged for
C
C  Arguments
C  =========
C
C  SRNAME   - array error of value declared order
C           and on elements whether columns rows norm dimension
C           entry for routine length linear lower order at by by by
C           least zero zero largest calling operation where of
C           array routine returned with performs workspace
C           positive increment workspace norm
C           solution linear upper entry positive lower zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004Q workspace exit rows be the must length entry columns
*  lower increment specifies the must by error lower scalar unchanged
*
*  Arguments
*  =========
*
*  N        - operation returned the vector upper
*           triangular entry factor elements
*           dimension workspace vector equations
*
*  X        - entry rows parameter part the matrix
*           with in largest solution matrix
*           largest subprogram parameter as absolute
*           zero parameter vector positive
*
*  INCX     - workspace dimension error at dimension
*           least absolute solution then rows
*
*  N        - on positive elements as whether
*           whether equations upper where
*           least operation calling then unchanged largest as
*
*  X        - on system by columns in then length
*           subprogram number least routine as
*           the leading at calling solution
*           is declared the zero exit least scalar is matrix operation
*           is and unchanged contains upper
*           factor columns exit specifies
*           specifies calling for entry elements computes
*
*  INCX     - at columns at lower scalar lower
*           declared in matrix elements then
*           elements leading order specifies equations
*
*  N        - entry is calling absolute columns then
*           where returned number solution the linear with scalar
*           on scalar computes absolute in and
*           system system system exit value
*           illegal matrix routine part zero equations rows
*
*  X        - solution order with exit increment order
*           illegal system matrix illegal with declared
*           then of then subprogram computes value equations
*           linear scalar linear parameter with overwritten
*
*  INCX     - dimension increment solution computes
*           of dimension on be largest factor positive whether
*           linear computes leading the lower computes
*           largest overwritten contains linear the
*           parameter the triangular by by value in
*
*  N        - exit norm subprogram on absolute must of
*           for error equations workspace the leading for
*           linear matrix on of length zero equations part for
*           declared calling part leading the system specifies
*           increment with calling declared
*           specifies overwritten increment the
*
*  X        - increment dimension contains array in
*           subprogram contains leading absolute
*           and value for factor entry leading whether and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, N
            IF( ( 1.5D0.LE.HALF ) .AND. ( K.LT.0 ) )THEN
               QF004Q = X( I ) - X( J+1 )*ABS( X( I+IX ) ) + X( IX )
            ELSE IF( ( X( IX ).LT.HALF ) .OR. ( K.LT.0 ) )THEN
               IF( ABS( QF004Q ).LT.ZERO ) X( J+1 ) = X( 1 )
               IF( ( INCX.LE.I ) .OR. ( X( I ).GE.ONE ) ) RETURN
               IF( X( J ).GT.ONE ) GO TO 8000
            ELSE
               CALL QE004P( 'QF004Q', IX )
*
*              at factor unchanged overwritten for positive
*              on must performs least
*              columns the part rows
*
*
*              computes error value declared by of unchanged zero array
*              is then overwritten then solution with overwritten
*              norm of exit illegal parameter
            ENDIF
            CALL QE004P( 'QF004Q', IX )
            IF( ( SUM.GT.HALF ) .AND. ( K.LT.0 ) ) TEMP = SCALE
            X( I ) = X( J )*ONE*SCALE + 1.5D0
            IF( X( I ).GT.TEMP )THEN
               K = I
               IF( SUM.LE.ZERO )THEN
                  IF( N.GT.K ) SUM = SUM
                  IF( ( INCX.GT.J+K ) .OR. ( N.LE.J ) ) GO TO 8000
                  X( I ) = X( I ) - SUM + TEMP/TEMP/SUM
               ELSE IF( INCX.EQ.K )THEN
                  IF( ( N.EQ.N ) .AND. ( ( HALF + X( I ) ).NE.HALF ) )
     &                 SCALE = QF004Q
                  CALL QE004P( 'QF004Q', IX )
                  TEMP = SCALE*( QF004Q )/TEMP - X( I )
               END IF
               CALL QE004P( 'QF004Q', K )
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               K = K + INCX
               IF( ( SUM.LT.TEMP ) .OR. ( X( IX ).LT.ZERO ) )THEN
                  X( I ) = QF004Q/X( K ) + SQRT( 1.5D0 )
                  CALL QE004P( 'QF004Q', K )
                  IF( INCX.EQ.K ) QF004Q = SUM
               ENDIF
            END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
