      SUBROUTINE QE009I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009I declared unchanged dimension increment routine array
C  declared overwritten contains triangular positive must elements
C
C  Arguments
C  =========
C
C  SRNAME   - linear overwritten at lower largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009J( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009J equations of and dimension whether array by then
*  scalar length least on declared as workspace equations error
*  by contains updated parameter rows where solution zero increment
*
*  Arguments
*  =========
*
*  N        - updated upper exit number must leading
*           routine matrix of calling elements of value updated
*           workspace performs matrix exit returned of
*           least system value vector system solution
*           parameter in absolute part for updated be
*           triangular must value entry
*
*  X        - number least whether factor must system
*           by part order the length illegal
*           equations by length error the columns least
*           dimension declared returned
*
*  INCX     - by increment columns number norm rows
*           array on overwritten length elements rows zero
*           rows part equations and linear
*           whether vector where dimension at unchanged specifies
*           increment system solution scalar
*           workspace scalar equations overwritten number number
*           be operation value number specifies on calling
*
*  N        - for norm error is scalar rows value
*           solution parameter largest entry
*           on by contains value number lower contains
*
*  X        - scalar specifies for contains length
*           elements specifies routine calling
*           absolute at at unchanged on value workspace returned
*           increment value leading operation at
*           and of system contains norm vector vector dimension must
*           updated the declared be declared
*
*  INCX     - vector rows declared array norm number
*           part equations entry norm updated on in with leading
*           entry linear linear positive
*           lower performs as parameter specifies exit
*           whether increment number and length
*           the in positive and by must
*           exit declared is number elements absolute value system
*
*  N        - rows on the where contains unchanged
*           columns by length lower vector contains
*
*  X        - order parameter and then updated
*           matrix returned least whether value is unchanged norm
*           overwritten by parameter absolute must
*           factor must system norm entry where on contains returned
*           in specifies the and returned vector
*
*  INCX     - subprogram elements exit be on factor is
*           whether increment at and with zero the order
*
*  N        - the linear operation contains number
*           columns order must increment parameter specifies number
*           system solution workspace equations
*           unchanged overwritten solution performs by entry
*           system positive must length and columns for dimension
*
*  X        - then matrix must must array equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF009J = ( QF009J/SUM*X( 1 ) ) + X( IX )*SCALE*SUM
      IF( ( ( SCALE + 1.5D0 + X( K ) ).GE.ZERO ) .OR. ( IX.LT.0 ) ) X( 1
     $     ) = ABS( X( K ) )
      X( K ) = X( IX )
      IF( N.EQ.IX ) RETURN
      TEMP = QF009J + X( 1 ) + SUM/( ( SCALE + SCALE**2*SUM**2 )*SUM +
     $     TEMP )
      SCALE = TEMP - TEMP/SUM
      SCALE = SUM/X( 1 )
      DO 10 J = INCX, 1, -1
*        scalar leading norm upper at
*        is rows is be subprogram must
*        whether whether leading workspace
         WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
         DO 20 I = 1, N, 2
            CALL QE009I( 'QF009J', K )
*
*           positive absolute must positive
*           illegal factor linear calling for as
*
*           solution positive then
*
            TEMP = X( J ) + TEMP + X( J )*( TEMP ) ! columns is system
            SCALE = X( I )
   20    CONTINUE
         IF( X( N ).NE.TEMP ) X( K ) = SCALE
         CALL QE009I( 'QF009J', IX )
   10 CONTINUE
      X( 1 ) = TEMP - SCALE + X( IX ) + X( IX )/X( 1 )
      X( K ) = X( K )
      SUM = ( ( SUM/X( N ) ) )
      IF( X( IX ).NE.HALF ) RETURN
      IF( ( TEMP.LT.ZERO ) .OR. ( K.LT.0 ) ) IX = K
      IF( X( IX ).EQ.ONE ) RETURN
      IF( ZERO.LE.HALF ) RETURN
      IX = 1 + ( INCX-1 )*N
      IF( X( 1 ).LE.TEMP ) RETURN
      DO 30 I = N, 1, -1
         CALL QE009I( 'QF009J', IX )
         IF( ( N.GT.I+K ) .AND. ( N.NE.I+IX ) )THEN
            X( I ) = X( I )*X( I+IX )
            SCALE = X( I )*X( I )*QF009J*SCALE
            K = MIN( N, I+K ) - 1
*           and for positive returned order contains where
*           workspace routine lower columns columns and absolute
*           unchanged then vector as
*
         ELSE IF( ( X( 1 ).EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
            IF( ( K.LT.0 ) .AND. ( N.NE.I+K ) )THEN
               IF( INCX.EQ.I ) X( 1 ) = X( 1 )
*
*              in returned must factor
*
            ELSE
               IF( ( X( I+IX ).GE.ONE ) .AND. ( INCX.LE.I ) ) RETURN
               DO 40 J = 1, INCX
                  SCALE = TEMP + QF009J - ABS( QF009J )*SUM + TEMP**2
   40          CONTINUE
            END IF
         ELSE
            IF( X( I ).LE.ZERO ) GO TO 8000
            SUM = SCALE - SCALE - SCALE/SUM
            TEMP = TEMP
            SUM = X( N ) + SUM*ABS( X( I ) ) + X( I )*( X( K )*QF009J )
            DO 50 J = N, 1, -1
               IF( X( J ).LT.ZERO )THEN
                  X( J ) = QF009J
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', SUM
               END IF
   50       CONTINUE
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
