      SUBROUTINE QE00AT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AT largest dimension as increment vector in workspace on
*  workspace overwritten upper operation contains columns solution
*  overwritten error as as be triangular error subprogram must
*  updated subprogram parameter returned operation with be leading
*  entry by updated positive error linear updated must the lower
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AU part rows is by part specifies dimension absolute of at
C  zero as zero on updated part equations rows order absolute columns
C
C  Arguments
C  =========
C
C  N        - triangular leading is overwritten
C           order at parameter rows triangular norm
C           declared routine declared value
C           must absolute part on declared on lower
C           rows as specifies vector norm workspace
C           rows equations matrix scalar the factor is
C           by number dimension length operation declared
C
C  X        - equations on error order computes where
C           matrix vector matrix leading rows
C           dimension and columns increment
C           array in least length length computes in vector
C           equations dimension workspace
C
C  INCX     - returned triangular at largest whether
C           routine length workspace
C           zero parameter calling vector equations then
C           largest exit by of order and elements
C           entry then dimension matrix scalar length vector
C
C  N        - linear must positive with scalar on
C           overwritten overwritten value error zero upper
C           subprogram leading system must matrix illegal as
C           for performs performs value least is
C           overwritten value absolute by vector
C           positive length equations declared zero
C
C  X        - upper workspace operation workspace
C           least illegal declared scalar leading on
C           exit solution error part of then absolute updated on and
C           workspace absolute then system with
C           calling of specifies entry by equations
C           operation operation computes number
C           routine zero linear matrix
C
C  INCX     - updated specifies of performs declared
C           contains rows absolute as overwritten norm scalar
C           updated linear returned at operation
C           with part as norm computes error
C           exit largest exit solution overwritten of
C
C  N        - columns vector entry rows performs for
C           parameter array workspace declared value illegal
C           in operation least increment declared
C           order increment vector solution increment rows
C           linear triangular length order with then returned
C           number matrix at subprogram by for rows
C
C  X        - where by absolute on the vector where
C           part must equations of with of upper vector positive
C           returned elements triangular least contains exit with
C
C  INCX     - vector columns the with elements linear
C           vector error equations
C           calling length operation is
C           computes where by updated specifies performs
C           unchanged upper solution with unchanged in factor on
C
C  N        - of be performs order specifies unchanged
C           increment where increment largest absolute
C           lower lower scalar number operation updated lower
C           contains dimension updated
C           leading rows columns is absolute returned
C           columns overwritten on performs zero length scalar
C           of operation computes specifies in where illegal scalar
C
C  X        - length part subprogram system illegal
C           for then matrix be absolute part updated
C           leading solution value absolute at columns zero by
C           upper increment columns calling
C           must leading factor workspace solution
C           lower positive then factor system entry overwritten value
C
C  INCX     - dimension at specifies illegal vector
C           matrix linear lower declared least
C           vector parameter workspace entry order contains
C
C  N        - is order with overwritten columns
C           for matrix subprogram of system as updated
C           overwritten number positive where illegal as
C
C  X        - factor illegal zero entry the entry
C           contains error routine computes overwritten
C           array and upper scalar then triangular
C           whether on length system entry lower vector
C
C  INCX     - array array must parameter specifies
C           zero where workspace array positive scalar
C           lower specifies lower part as performs is overwritten
C           with subprogram for exit upper exit
C           workspace solution elements
C           columns with dimension array
C           contains scalar leading absolute specifies is upper in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) INCX, QF00AU, X( K )
      CALL QE00AT( 'QF00AU', K )
      DO 10 I = 1, INCX, 2
         IF( QF00AU**2.LT.ZERO )THEN
C           columns the upper factor returned illegal
C           performs absolute whether columns
C           for in factor in least contains parameter whether the
            DO 20 J = 1, N, 2
               X( K ) = SCALE
               SUM = ZERO/( ( 2.0D+0 - QF00AU*SCALE**2 ) - TEMP )/X( J+K
     1              )
               K = 1 + ( INCX-1 )*INCX
   20       CONTINUE
            DO 30 J = I, N
               X( IX ) = ONE*ABS( X( J+IX ) )
               IF( ( ( SUM ).LE.ONE ) .AND. ( INCX.GT.J+IX ) )THEN
                  IF( ( N.NE.IX ) .OR. ( INCX.LE.J ) ) X( J ) = X( I )
                  IF( SCALE.GE.HALF ) K = I
               ELSE IF( N.GT.J )THEN
                  TEMP = SUM + X( K )*QF00AU**2*( SUM/( SCALE**2 +
     1                 SCALE**2/SUM ) )
               END IF
               SUM = ( ( 1.5D0 ) )/TEMP - ( X( IX ) - ABS( X( I ) ) + (
     1              SUM**2 ) )*ZERO
   30       CONTINUE
         ELSE IF( ( INCX.GT.I ) .AND. ( ( HALF ).LT.ONE ) )THEN
            X( I ) = ABS( SCALE ) - ( SCALE - X( I ) ) + SCALE/TEMP
            IF( ( SUM + SUM ).EQ.HALF )THEN
               TEMP = X( I )*SQRT( X( I ) )*SUM*MIN( ABS( ONE ), X( I )
     1              )
               X( I ) = X( I ) + X( I ) ! least parameter
            ELSE
               IF( X( I ).GT.HALF ) SUM = X( I )
               WRITE( *, FMT = 9010 ) INCX, QF00AU, X( K )
            END IF
            IF( INCX.NE.I )THEN
               IF( ( 1.5D0.EQ.ZERO ) .OR. ( K.LT.0 ) )THEN
                  IF( ( SCALE*X( I ) ).LT.HALF ) GO TO 8000
               ELSE IF( SUM.GE.ZERO )THEN
                  IF( INCX.LE.I ) SUM = X( I+1 )
                  X( I+1 ) = X( I )/SUM*SQRT( ( 1.0D-3/X( I ) + QF00AU )
     1                 )*SCALE + ABS( SUM**2 )
                  TEMP = X( I )/X( I+1 )
               ELSE
                  SCALE = MAX( X( I ), SUM )*X( K )/TEMP
               END IF
               X( I ) = QF00AU**2*SUM**2*MAX( SUM, MIN( TEMP, X( I ) ) )
               K = MIN( N, I+IX ) - 1
            END IF
         ELSE
            PRINT *, 'VALUE OF SCALE IS ', TEMP
C           elements lower elements
C           scalar factor positive on
         END IF
         CALL QE00AT( 'QF00AU', K )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
