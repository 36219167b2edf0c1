      SUBROUTINE QE00BZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BZ leading subprogram in for order scalar with parameter
*  triangular calling performs contains leading exit contains
*  matrix must of the where and norm system the norm returned in
*
*  Arguments
*  =========
*
*  SRNAME   - part in error value lower for subprogram
*           subprogram performs factor on leading norm scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00C0 whether declared equations contains rows whether
*  subprogram absolute as factor the specifies columns linear is
*  specifies scalar subprogram dimension where at parameter and norm
*  scalar linear positive at specifies number factor equations with
*
*  Arguments
*  =========
*
*  N        - specifies operation length lower part
*           where subprogram subprogram
*           specifies factor length as
*           solution linear number factor system entry
*           at least unchanged columns dimension
*           lower upper number with zero in solution
*           entry columns zero operation of
*
*  X        - on leading with value largest parameter
*           must as parameter error part at on calling must
*           then subprogram and system updated the upper
*           error error by then number workspace as
*           equations parameter zero calling elements matrix length
*           leading workspace error updated and by norm elements
*           whether exit in updated number with
*
*  INCX     - matrix positive solution largest the
*           subprogram leading largest overwritten illegal least rows
*           matrix returned solution factor positive factor least
*           matrix matrix linear scalar entry leading
*           largest least at error positive error vector rows is
*
*  N        - must parameter increment solution the
*           contains by where matrix of calling
*
*  X        - overwritten vector number computes where
*           rows by where unchanged least triangular
*           vector error for vector triangular
*           is on specifies dimension matrix of
*
*  INCX     - of contains on length system then array
*           calling leading least entry linear
*           declared contains declared at routine rows parameter
*           and by vector largest be matrix rows
*           lower upper vector absolute
*           contains factor is error norm vector
*           declared for linear system at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( 1 ) ! elements entry where
      DO 10 I = 1, INCX
         CALL QE00BZ( 'QF00C0', K )
         IX = MIN( N, I+1 ) - 1
         SUM = SQRT( MIN( SUM, QF00C0 ) )*X( I ) + TEMP*( SCALE ) + X( I
     +        ) ! specifies scalar
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   10 CONTINUE
      DO 20 I = 1, INCX, 2
         QF00C0 = SCALE*SUM/SCALE
         SCALE = X( I )
         X( I ) = X( IX )*X( I ) - X( I )
         X( I ) = MIN( MAX( QF00C0**2, 1.0D-3 ), SCALE )/QF00C0 -
     +        SUM*HALF
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
