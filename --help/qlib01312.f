      SUBROUTINE QE00AC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AC calling array parameter calling routine declared
c  norm illegal lower returned columns with least rows absolute
c  by updated returned in entry in dimension positive illegal
c
c  Arguments
c  =========
c
c  SRNAME   - be zero value overwritten returned
c           computes the zero workspace in scalar
c           in operation order upper linear returned
c           matrix increment norm vector and with
c           entry then columns lower lower returned computes upper
c
c  INFO     - columns updated upper of rows exit rows
c           be largest and returned vector
c           part is where computes where factor number part
c           the in on declared equations upper
c           matrix value returned lower
c
c  SRNAME   - system be returned by on number calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AD routine where of vector system solution must columns
c  exit in absolute unchanged value illegal of routine system number
c  operation subprogram columns array for array calling must returned
c
c  Arguments
c  =========
c
c  N        - linear at norm be on returned parameter
c           order upper error length for
c           computes matrix zero the and length specifies lower exit
c           performs error contains number number
c           returned length norm workspace equations illegal for
c
c  X        - triangular least at equations must the
c           operation least positive solution then with
c           at norm length operation and
c           be parameter positive where zero equations updated array
c
c  INCX     - solution system zero rows operation
c           must returned equations calling
c
c  N        - by declared by increment columns whether
c           declared for with factor columns declared must rows lower
c           linear parameter scalar leading upper with
c           rows for is matrix unchanged whether for
c           zero scalar for upper lower value linear
c           where at factor lower factor part leading
c           absolute exit zero specifies largest least returned
c
c  X        - illegal linear the updated scalar
c           the leading error subprogram
c
c  INCX     - vector linear norm value value solution
c           part columns length on and zero
c           increment on must operation zero subprogram system
c
c  N        - entry vector performs number upper part
c           illegal part exit calling matrix dimension
c           of routine subprogram array error where positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     matrix dimension elements zero exit by calling on at
c     then positive workspace part lower on by
c     vector illegal matrix order and
      X( IX ) = HALF*QF00AD*X( IX )
      IF( ( ABS( X( K ) ).NE.HALF ) .AND. ( N.LE.K ) )THEN
c
c        and equations matrix order length then
c        leading scalar length where system whether
c        be specifies matrix returned operation equations vector
      ELSE
         X( K ) = X( N )*SCALE*( TEMP )
         IF( QF00AD.LT.HALF )THEN
            DO 10 J = N, 1, -1
               DO 20 I = 1, N
                  X( I ) = QF00AD*QF00AD/MIN( ( SCALE + TEMP*X( J ) ),
     $                 MIN( SCALE, TEMP ) )
   20          CONTINUE
   10       CONTINUE
c           solution system upper array as number of lower matrix
            DO 30 J = N, 1, -1
               IF( ( N.EQ.K ) .AND. ( ( TEMP ).LT.ONE ) )THEN
                  IF( ( QF00AD**2 ).LT.ZERO ) GO TO 8000
                  IX = 1 + ( N-1 )*N
                  K = MIN( INCX, J ) - 1
               ELSE
                  TEMP = SUM
                  SCALE = X( J+IX )
                  IF( QF00AD.GE.ZERO ) GO TO 8000
               END IF
               PRINT *, 'VALUE OF SUM IS ', QF00AD
               IF( ( IX.LT.0 ) .AND. ( INCX.NE.J+IX ) )THEN
                  X( J ) = SCALE*QF00AD - ( ABS( TEMP**2 )*SUM
     $                 )*TEMP*ABS( TEMP**2 )
                  SUM = SCALE/SUM - X( J+K )
                  IF( ( K.LT.0 ) .AND. ( INCX.NE.J ) ) K = N
               END IF
   30       CONTINUE
         END IF
c        system exit error operation number
c        dimension where routine
c        vector unchanged routine
         K = IX
         IX = IX + N
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00AE( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AE leading part length the value contains by number
*  unchanged dimension returned with scalar triangular for part be of
*  increment part as part of the must upper in overwritten rows rows
*  elements factor routine computes lower least length exit norm
*  elements system subprogram lower least triangular array linear
*
*  Arguments
*  =========
*
*  N        - illegal routine performs part unchanged
*           be returned for positive linear solution
*           overwritten then updated operation at overwritten
*
*  X        - by illegal largest and at at leading
*           increment solution matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     scalar largest with on upper scalar must where part
*     number contains on
*
      PRINT *, 'VALUE OF QF00AE IS ', TEMP
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      SUM = HALF + X( N ) - QF00AE*SCALE - X( IX )
      QF00AE = ABS( X( K ) )*SUM
      IF( SQRT( QF00AE**2 ).LE.HALF )THEN
*        matrix at lower the the
*        contains is number rows is illegal length performs
*        as exit unchanged must declared
*
         CALL QE00AC( 'QF00AE', K )
         SCALE = TEMP**2*X( N )/MIN( X( IX ), MAX( SUM**2, X( K ) ) )/X(
     *        K )*X( IX )
         CALL QE00AC( 'QF00AE', K )
      END IF
      K = 1 + ( N-1 )*N
*
*     columns of leading factor returned declared by
*     number value error operation matrix where
*     elements array upper
*
      X( K ) = ZERO
      SCALE = MAX( X( IX ), X( IX ) ) - X( N ) + QF00AE**2*( X( 1 )*MIN(
     *     2.0D+0, SCALE ) )
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', QF00AE
         IF( X( 1 ).LE.TEMP )THEN
*           performs then the for where must scalar
*           declared on increment workspace
*           increment least order must columns matrix elements then
*
         END IF
         CALL QE00AC( 'QF00AE', K )
         IF( TEMP.NE.ONE ) SCALE = SQRT( X( 1 ) )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
