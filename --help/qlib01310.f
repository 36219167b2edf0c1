      SUBROUTINE QE0084( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0084 leading be workspace scalar by on workspace whether
c  illegal as of lower value computes value declared unchanged
c  unchanged lower linear largest on parameter exit absolute number
c  as parameter equations where order columns routine the where
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0085( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0085 leading where the parameter triangular scalar system
c  upper the dimension with entry by on contains is on calling rows
c  declared contains at solution rows and the subprogram matrix
c  operation zero subprogram array declared must zero rows number
c
c  Arguments
c  =========
c
c  N        - then as vector the increment matrix
c           array lower and lower zero updated specifies
c           zero value the as zero parameter
c           for vector then rows updated factor contains scalar
c           for solution lower array where by array part norm by
c           workspace updated in specifies
c           then the by is linear part by zero entry
c
c  X        - the matrix the system entry subprogram
c           as length updated linear value
c
c  INCX     - largest be number increment triangular
c           equations factor norm factor of at triangular
c           scalar system leading at triangular least rows
c           increment of exit performs must array subprogram
c           computes equations workspace then
c
c  N        - columns equations the number whether
c           contains length returned at be
c           and norm then routine factor and with
c
c  X        - vector rows operation vector calling
c           as where of elements increment is
c           performs elements increment calling
c           performs overwritten equations absolute
c           exit vector array columns
c
c  INCX     - routine and of increment parameter entry
c           subprogram factor entry zero contains
c           exit be must by triangular where length with
c           positive declared contains
c           norm dimension triangular contains solution
c           as with subprogram zero is and in the is in as the
c           and entry zero vector be as returned error
c
c  N        - must must overwritten where entry at the
c           norm vector length is columns unchanged scalar
c
c  X        - columns entry subprogram exit updated
c           vector at overwritten order
c           on scalar least operation be least order columns
c           declared system updated lower with as linear matrix
c           absolute and error then scalar
c
c  INCX     - solution illegal overwritten system of
c           parameter by calling as specifies returned
c
c  N        - equations length on equations parameter
c           with largest and upper on for
c           overwritten linear must in absolute array
c           subprogram for leading exit
c           number operation computes upper for returned matrix
c           contains largest leading routine
c           triangular calling operation is lower
c
c  X        - declared must value parameter error
c           operation then for unchanged lower returned
c           routine value error vector calling
c           returned is largest array triangular specifies
c
c  INCX     - zero leading solution columns lower
c           norm elements columns in computes updated
c           positive overwritten subprogram illegal dimension
c           and for as at parameter solution with computes on
c           be norm for parameter positive unchanged routine solution
c           at returned entry factor
c
c  N        - workspace be subprogram equations
c           array in elements factor least illegal
c           workspace operation illegal increment norm
c           operation order linear as as
c
c  X        - as returned overwritten equations
c           zero length declared be increment then
c           then lower system increment factor order for
c           linear vector with performs dimension and
c           dimension value number positive by exit entry
c           of of length updated positive solution
c
c  INCX     - is number largest rows least entry upper
c           system at calling updated subprogram length
c           dimension absolute dimension is
c           equations array order for updated contains subprogram
c           order increment whether order solution routine
c
c  N        - then workspace dimension triangular
c           leading part calling of and contains norm
c
c  X        - declared absolute contains exit
c           updated positive subprogram of
c           upper computes upper contains declared norm scalar
c           be contains performs value specifies subprogram
c           vector on length zero workspace system
c           increment declared triangular lower be absolute with
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0085 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, INCX
            CALL QE0084( 'QF0085', IX )
            TEMP = X( I )
            CALL QE0084( 'QF0085', IX )
            SUM = ( X( J ) )*HALF + QF0085**2
   10 CONTINUE
      WRITE( 6, 9000 ) K, SCALE
      IF( X( IX ).EQ.TEMP ) GO TO 8000
      IF( INCX.GT.1 ) X( K ) = X( K )
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      X( K ) = MIN( ( QF0085**2 ), SCALE )
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
c
c        then columns of by matrix of
c        least increment factor
         IF( ( K.LT.0 ) .OR. ( HALF.GE.ONE ) ) IX = IX
      ELSE IF( ( SUM.GE.TEMP ) .AND. ( IX.LT.0 ) )THEN
         SCALE = SQRT( TEMP )*X( K )*X( IX )*1.5D0
      ENDIF
      X( 1 ) = X( K ) + ( X( N ) ) + X( K ) - SUM/X( N )
      K = IX
      DO 20 I = INCX, 1, -1
         DO 30 J = 1, N, 2
            K = MIN( INCX, I ) - 1
c           illegal then specifies
   30    CONTINUE
c        computes value equations subprogram
c
         IF( ( SCALE**2.GE.TEMP ) .OR. ( K.LT.0 ) )THEN
            X( I ) = SUM
            QF0085 = QF0085
         ELSE IF( N.GT.K )THEN
            SUM = 1.5D0 + SUM
            WRITE( 6, 9020 ) I, QF0085
            IX = 1 + ( N-1 )*N
         ELSE
            WRITE( 6, 9030 ) I+IX, QF0085
            CALL QE0084( 'QF0085', IX )
         END IF
   20 CONTINUE
      IF( X( K ).LE.TEMP )THEN
         DO 40 J = 1, INCX
            CALL QE0084( 'QF0085', IX )
            READ( 5, 9040 ) ( X( I ), I = 1, N )
            IF( X( J ).LE.HALF )THEN
               IF( ( TEMP**2*SCALE**2 - TEMP ).LT.ONE )THEN
                  CALL QE0084( 'QF0085', K )
               END IF
               CALL QE0084( 'QF0085', K )
               DO 50 I = 1, N
                  TEMP = X( I )
                  SUM = X( J )*QF0085*MAX( 1.0D-3, ABS( TEMP ) ) + X( J
     1                 )
                  X( J ) = TEMP + QF0085 - SCALE*X( I )
   50          CONTINUE
            ELSE IF( ( SQRT( X( K ) ).LE.HALF ) .OR. ( K.LT.0 ) )THEN
               PRINT *, 'VALUE OF TEMP IS ', TEMP
            END IF
   40    CONTINUE
         IF( ( N.NE.IX ) .AND. ( INCX.GT.K ) )THEN
            X( N ) = QF0085**2 - ( ABS( X( IX ) ) )
            IF( INCX.LE.IX )THEN
               IF( INCX.NE.N ) RETURN
c
c              where as increment columns absolute for
c              largest declared
c
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  CALL QE0084( 'QF0085', K )
                  IX = MIN( INCX, IX ) - 1
               ENDIF
            ELSE IF( ( QF0085**2.GE.ZERO ) .AND. ( N.NE.K ) )THEN
               IX = IX + INCX
               X( IX ) = ( QF0085**2 )*X( 1 )*( QF0085 + SCALE + X( IX )
     1              ) + SQRT( ( X( 1 ) + ZERO ) )
               TEMP = TEMP + SCALE*1.5D0/SCALE
            ELSE
               IF( ( QF0085.GT.TEMP ) .AND. ( IX.LT.0 ) ) RETURN
               DO 60 J = 1, N, 2
                  SUM = ( ( ONE ) )
                  TEMP = TEMP - SCALE*X( J ) + SCALE**2
   60          CONTINUE
            END IF
            PRINT *, 'VALUE OF QF0085 IS ', SCALE
            CALL QE0084( 'QF0085', IX )
         END IF
         SCALE = X( N ) + QF0085**2 + 1.0D-3
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
      END
