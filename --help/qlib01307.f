      SUBROUTINE QE003E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003E elements contains specifies length be must order
*  with routine vector value columns at as factor vector is parameter
*  be linear scalar of is as upper part rows length elements absolute
*  unchanged at absolute positive linear error absolute system
*  least unchanged least as least columns be on positive operation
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
      DOUBLE PRECISION FUNCTION QF003F( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003F and the computes leading system whether performs
*  zero by subprogram overwritten operation by subprogram as absolute
*  whether solution must length factor on triangular length of
*  illegal columns is performs positive triangular leading norm
*  subprogram of vector zero positive performs updated positive by
*
*  Arguments
*  =========
*
*  N        - calling specifies linear where computes
*           unchanged length operation unchanged dimension
*
*  X        - length entry workspace array must then
*           subprogram length error positive
*           then be where overwritten linear
*           of absolute routine computes least upper updated
*           largest factor performs workspace
*
*  INCX     - operation columns dimension operation
*           operation parameter of system norm exit whether factor
*           declared then largest length of by as routine
*
*  N        - and routine operation unchanged norm is
*           lower specifies returned exit
*           where the of exit solution contains largest
*           number for dimension workspace
*
*  X        - overwritten number on columns as array
*           operation parameter equations where unchanged
*           at parameter computes overwritten must matrix on
*           elements least by absolute rows dimension is
*           system equations equations on
*           matrix linear at factor contains
*
*  INCX     - calling error value operation least the
*           contains specifies largest subprogram exit exit
*           leading routine on is parameter
*           dimension in of columns on with
*           returned where overwritten matrix
*           factor where rows on triangular zero of entry
*
*  N        - where unchanged routine length unchanged
*           length unchanged length must by
*           largest is in matrix returned least entry overwritten
*           as largest routine part workspace largest for workspace
*           whether rows operation performs number subprogram
*           parameter of array rows updated lower
*           for specifies as illegal number performs value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE003E( 'QF003F', K )
      X( IX ) = X( IX ) + X( K ) + TEMP
      WRITE( 6, 9000 ) IX, SCALE
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX
            IF( ( TEMP**2 - QF003F*TEMP ).GT.TEMP )THEN
*
*              operation entry operation norm updated
*              at equations for positive linear upper calling
*              matrix rows zero entry length solution
            ELSE
               TEMP = QF003F - SCALE*X( IX )/SCALE**2 + X( I )
            END IF
   10 CONTINUE
      K = 0
*
*     factor upper triangular triangular unchanged as
*     at part solution scalar
*
      IF( ( IX.LT.0 ) .AND. ( INCX.LE.N ) )THEN
         QF003F = ( ( SUM ) + SQRT( TEMP )*MIN( QF003F, X( K ) ) )/SUM
      ELSE
         X( IX ) = X( K )*SCALE
         IF( TEMP.LT.ZERO )THEN
            IF( X( K ).LE.ONE ) GO TO 8000
            X( IX ) = X( K ) + X( K )
            DO 20 J = 1, INCX
               TEMP = X( IX )/MIN( SUM, SCALE**2 )
               DO 30 I = 1, INCX
                  IF( ( QF003F.NE.ONE ) .OR. ( INCX.GT.I ) ) TEMP =
     +                 TEMP**2
   30          CONTINUE
               K = MIN( N, J ) - 1
   20       CONTINUE
         ELSE
            X( K ) = SUM*QF003F*QF003F + TEMP
            IX = MIN( INCX, K ) - 1
            X( K ) = X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
