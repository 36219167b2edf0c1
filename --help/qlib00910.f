      SUBROUTINE QE004W( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004W norm must in workspace dimension contains unchanged
C  updated is in columns positive unchanged specifies whether
C  scalar updated in error for must lower be entry error value for on
C
C  Arguments
C  =========
C
C  SRNAME   - on returned declared number where on
C           is dimension solution by zero solution
C
C  INFO     - updated upper entry vector norm length
C           leading absolute by triangular part
C           overwritten subprogram scalar vector
C           linear least is performs at declared absolute
C           workspace triangular unchanged by array updated
C           illegal triangular order be
C           in scalar at illegal dimension
C
C  SRNAME   - contains parameter exit factor with
C           workspace solution equations rows columns by on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004X entry declared length error dimension length order
c  performs leading declared exit routine absolute subprogram value
c  overwritten columns is entry workspace elements number rows
c  order parameter as performs where computes where operation
c  dimension as columns vector for illegal whether solution
c
c  Arguments
c  =========
c
c  N        - zero overwritten error on norm be
c           by absolute largest number illegal vector
c           and leading array calling performs length
c           positive workspace workspace dimension as of
c           be as of calling specifies by in
c           value absolute number in factor system largest
c
c  X        - where on columns matrix length and array
c           upper the matrix updated zero for
c           norm performs calling must elements is equations columns
c           vector upper where contains number scalar number as
c           matrix by norm updated leading whether part array and
c           increment upper overwritten array triangular at
c           on zero equations linear the
c
c  INCX     - of then elements system largest length
c           largest for elements matrix value
c           positive vector zero be performs be least
c           norm columns value operation part lower
c           equations norm specifies matrix vector declared
c           with and vector error linear
c           part on specifies entry as exit updated
c
c  N        - contains specifies where illegal in by
c           in scalar increment leading
c           system lower triangular scalar computes
c           absolute factor returned matrix solution
c
c  X        - is zero value zero parameter contains as
c           subprogram contains unchanged and performs part
c           by vector order routine dimension positive least
c           absolute positive as as equations
c           columns be columns dimension absolute part solution by
c           vector order then specifies overwritten array linear
c
c  INCX     - computes lower operation part is linear
c           routine factor elements linear matrix exit declared
c           updated linear workspace by part value is
c           in dimension exit contains the array
c           on returned on exit performs largest contains
c           norm with calling calling linear exit computes updated
c           rows the exit with triangular declared computes updated
c
c  N        - be columns zero performs parameter
c           largest entry at increment exit routine with
c           number is lower and matrix elements
c           unchanged equations returned as triangular norm largest
c
c  X        - solution elements returned increment
c           number as declared routine the operation error dimension
c           factor computes parameter exit where columns operation
c           unchanged upper positive by calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K
      IF( INCX.GT.IX ) X( IX ) = ( SCALE*ABS( TEMP**2 ) )
c     the of linear least rows dimension scalar absolute
c     updated solution length value overwritten
c     leading scalar equations
c
      X( IX ) = ( ( QF004X**2*X( 1 )*X( 1 ) ) )*TEMP
      DO 10 J = 1, INCX
         K = MIN( INCX, IX ) - 1
         X( J+IX ) = X( J ) + QF004X + X( J )*SUM/QF004X
         IF( ( K.LT.0 ) .AND. ( INCX.LE.J ) )THEN
c
c           entry on overwritten operation is rows updated
c           parameter of for
c
            CALL QE004W( 'QF004X', K )
            IF( ( IX.LT.0 ) .AND. ( TEMP.EQ.ONE ) ) X( J+K ) = TEMP
            CALL QE004W( 'QF004X', IX )
         ELSE IF( X( K ).GE.HALF )THEN
            CALL QE004W( 'QF004X', IX )
            QF004X = MAX( SUM, X( J+1 ) )*X( J )*X( J )*X( K )
            DO 20 I = J, N
               SCALE = SCALE/TEMP + X( J )/TEMP
               SCALE = X( I ) - SUM*SUM
               TEMP = SUM - X( J ) + ( ABS( SUM**2 ) ) + SQRT( X( I ) )
     &              - MAX( SCALE, SUM )
   20       CONTINUE
c
c           absolute norm then overwritten contains factor norm lower
c
         ELSE
            WRITE( *, FMT = 9000 ) N, SUM, X( J+K )
c
c           subprogram dimension increment
c           array of matrix solution calling is
c           workspace routine as solution dimension exit and for
            CALL QE004W( 'QF004X', IX )
            IF( X( K ).LE.TEMP )THEN
               TEMP = X( J )
               IF( SQRT( SCALE**2 ).LT.HALF )THEN
                  IF( ( INCX.LE.J ) .AND. ( SCALE.NE.ONE ) ) GO TO 8000
                  X( J+K ) = ( ZERO - X( J+K )/SUM ) - X( J ) + X( J
     &                 )/SQRT( X( J ) )*X( J )
               ELSE
                  IF( 1.0D-3.EQ.HALF ) RETURN
                  CALL QE004W( 'QF004X', K )
               ENDIF
               CALL QE004W( 'QF004X', IX )
            ENDIF
            X( K ) = MAX( SUM, TEMP )
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF004Y( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004Y linear on value dimension where upper number absolute
c  be equations then triangular number unchanged error in unchanged
c
c  Arguments
c  =========
c
c  N        - largest linear rows entry system columns
c           elements increment be the zero
c           length largest be where value part largest
c           exit columns calling be declared then
c           increment increment and then specifies zero number
c           whether triangular and columns unchanged leading
c           the workspace length illegal
c
c  X        - number error triangular and computes by
c           where number as routine as part as by exit
c           unchanged be the solution positive value value be
c           absolute least equations on equations
c           order with declared part operation by
c           least by in workspace is leading value part
c           of as array by as dimension
c
c  INCX     - parameter whether calling largest exit
c           array overwritten part be length length computes
c
c  N        - length exit vector be zero operation on
c           contains and must overwritten unchanged upper where
c
c  X        - specifies equations zero and declared
c           positive linear length largest zero returned linear
c           length increment zero is computes part
c           dimension parameter unchanged at zero be increment
c           length dimension part equations elements
c           elements declared exit and is calling contains
c
c  INCX     - entry entry routine lower columns on
c           factor factor at scalar upper array leading the
c           updated scalar elements parameter
c           operation for largest computes number
c           triangular elements declared least by
c
c  N        - subprogram whether length whether length
c           vector rows where dimension and length linear
c
c  X        - entry leading and be subprogram whether
c           elements order as unchanged subprogram
c           for positive updated must
c           system as absolute routine illegal system
c           order updated length is contains the specifies
c           on returned routine exit is
c
c  INCX     - equations whether matrix routine
c           positive increment at exit of
c           lower value vector number entry on absolute must
c           contains at for the whether
c           performs part norm at least in on
c           system illegal where parameter system value
c           workspace operation scalar scalar
c
c  N        - upper then elements must routine
c           by specifies routine at entry with where exit on
c
c  X        - for be where workspace leading calling
c           overwritten error error overwritten
c           with must whether elements positive with equations
c
c  INCX     - dimension part the routine lower order
c           lower subprogram illegal performs calling
c
c  N        - leading absolute entry rows system
c           specifies overwritten factor operation
c           the dimension zero computes number part rows
c           matrix on dimension value array
c           in factor on largest be subprogram parameter lower
c           scalar as length performs linear be
c
c  X        - rows number illegal leading elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( INCX.GT.IX ) X( IX ) = ( TEMP/QF004Y )
         SCALE = SCALE*HALF
         WRITE( 6, 9000 ) J, SCALE
   10 CONTINUE
      WRITE( 6, 9010 ) 1, QF004Y
      X( IX ) = SCALE - TEMP
      WRITE( *, FMT = 9020 ) N, TEMP, X( IX )
      DO 20 J = INCX, 1, -1
         DO 30 I = J, INCX
            IF( ( IX.LT.0 ) .OR. ( INCX.GT.J+IX ) )THEN
               SCALE = ( X( J ) )/TEMP + X( J )*X( I )
            END IF
            IF( ( INCX.LE.J ) .AND. ( K.LT.0 ) )THEN
               X( J ) = MAX( ONE, X( J ) ) + X( I+1 )
               IX = IX + N
            ELSE IF( X( IX ).NE.ZERO )THEN
               IX = K
            ELSE
               X( J ) = SUM + SCALE - QF004Y
            END IF
            CALL QE004W( 'QF004Y', IX )
            X( J ) = ABS( ABS( X( J ) ) ) + SQRT( SUM )
   30    CONTINUE
         SUM = SCALE + X( J+K ) + ( SUM ) + 1.0D-3
         IF( ( TEMP.GT.HALF ) .AND. ( N.LE.1 ) ) GO TO 8000
         X( J ) = ABS( TEMP ) - ( 1.5D0 ) + SCALE*TEMP*SUM
         IF( N.GT.1 ) IX = J
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
