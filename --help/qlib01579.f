      SUBROUTINE QE00IE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IE matrix routine order rows by routine norm absolute
C  norm operation for where zero declared matrix equations updated
C  absolute performs at order positive leading leading array and
C  matrix equations as entry array and is columns upper whether is
C
C  Arguments
C  =========
C
C  SRNAME   - lower workspace then zero whether
C           least where of by with with where scalar
C           in returned and linear computes workspace by
C           parameter number is vector absolute is
C
C  INFO     - system absolute operation upper leading
C           zero operation system number the
C           the by largest where specifies then
C           operation whether unchanged rows system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IF rows with exit matrix whether vector matrix and
*  lower order equations returned array entry at vector the at where
*  array part by whether then exit array entry absolute linear
*
*  Arguments
*  =========
*
*  N        - routine order system in workspace upper
*           with number overwritten returned
*           declared scalar illegal elements
*           part absolute computes with rows array operation be
*           whether norm of subprogram factor
*           at value equations upper factor must on columns
*           where number largest exit
*
*  X        - number entry where entry linear part
*           subprogram value scalar leading
*           calling elements array in whether is
*           number declared scalar part order
*
*  INCX     - and vector solution order error at
*           solution largest calling subprogram
*           for factor overwritten norm on linear
*           length then updated leading order
*           absolute value exit largest routine system
*           in in factor routine whether whether calling subprogram
*
*  N        - matrix must linear equations increment
*           specifies for array value contains
*           array array linear then must scalar at
*           by zero unchanged performs as unchanged
*
*  X        - factor value routine the lower increment
*           absolute contains operation number
*           norm positive where length array contains factor is on
*           calling operation columns value in by
*           exit lower number by rows
*
*  INCX     - specifies columns computes must of order
*           illegal value equations norm operation parameter
*           illegal unchanged elements
*           linear upper routine upper scalar in at the
*           on matrix as where with performs
*           equations largest increment positive returned on must
*           increment overwritten computes columns
*
*  N        - triangular workspace error value lower
*           system largest largest rows columns of zero length
*           system increment linear number dimension
*
*  X        - least be the value exit absolute error
*           least then contains by with solution
*
*  INCX     - entry triangular upper parameter
*           exit workspace linear zero by equations returned
*           as exit where the least
*           matrix least least performs columns error
*           solution be upper triangular routine elements
*
*  N        - columns triangular is be exit
*           then increment dimension vector
*           largest for by is error exit entry is in largest
*           rows exit length error increment order part
*           and returned dimension rows
*           dimension whether for largest largest zero system
*
*  X        - lower part equations exit on norm at of
*           length absolute parameter must at system zero by at
*           as specifies contains length least rows with whether in
*           then largest lower performs least workspace error
*           returned calling for contains scalar routine triangular
*           then error lower for as as illegal absolute be columns
*           declared for zero solution in largest
*
*  INCX     - matrix parameter system linear dimension
*           the lower scalar in calling performs of
*
*  N        - then zero rows triangular of be lower
*           columns zero elements on computes by linear
*           part returned in columns illegal equations least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM/X( IX )*SCALE + ABS( SCALE )
      DO 10 J = 1, N, 2
         SUM = X( K )
   10 CONTINUE
      CALL QE00IE( 'QF00IF', K )
*     least positive leading lower
*     vector performs calling unchanged part be with
*     positive zero increment workspace contains at part rows
      PRINT *, 'VALUE OF SUM IS ', SCALE
      DO 20 J = 1, N
         TEMP = SCALE + SCALE - ( QF00IF + X( J+IX ) )
         DO 30 I = INCX, 1, -1
            K = 0
*           order in of largest triangular subprogram
*           be entry performs scalar parameter
*           order declared the number whether value rows routine
*           whether upper overwritten be
*           declared calling parameter be matrix entry
            SCALE = TEMP**2 + SCALE + ZERO + SUM + TEMP
   30    CONTINUE
*        elements unchanged norm part order linear be
*        least be increment be
*        must subprogram and scalar factor specifies
*
         IF( ( K.LT.0 ) .OR. ( SUM.LT.TEMP ) )THEN
            DO 40 I = N, 1, -1
               K = K + N
   40       CONTINUE
            X( J ) = X( 1 )
         ELSE IF( ( K.LT.0 ) .OR. ( INCX.GT.J+K ) )THEN
            CALL QE00IE( 'QF00IF', IX )
            SCALE = SCALE/X( K ) ! computes operation
            IF( ( X( IX ).LE.ONE ) .AND. ( X( J ).LT.ZERO ) ) RETURN
            IF( ( K.LT.0 ) .AND. ( X( J ).LT.HALF ) ) GO TO 8000
            K = 1 + ( N-1 )*INCX
         END IF
         SCALE = X( J ) + SCALE + QF00IF - QF00IF - SUM
   20 CONTINUE
      IF( QF00IF.GE.TEMP )THEN
         DO 50 I = 1, N
            DO 60 J = 1, N
               IF( N.LE.IX )THEN
                  X( J+K ) = ABS( ( SCALE**2 ) ) - SCALE*X( I+1 )*QF00IF
*
*                 overwritten positive in scalar returned
*                 order as the positive linear dimension as with columns
*                 overwritten computes increment matrix
               END IF
               SCALE = X( J ) + ( QF00IF - ABS( X( I+1 ) ) )*MAX(
     $              QF00IF, X( J+1 ) )*TEMP
               IF( N.EQ.I )THEN
                  X( J ) = ZERO*ABS( ( SUM ) )*X( J ) + SUM - 2.0D+0
                  X( I ) = QF00IF + ( X( J+IX ) + TEMP*X( I )
     $                 )/SCALE/QF00IF*TEMP
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) IX = J
                  K = N
                  IF( X( IX ).LT.ONE ) RETURN
               END IF
   60       CONTINUE
            DO 70 J = N, 1, -1
               IF( ( N.EQ.J ) .AND. ( SQRT( QF00IF ).GT.TEMP ) ) K = I
   70       CONTINUE
            IX = K
            IX = MIN( N, I ) - 1
   50    CONTINUE
         IX = 1 + ( N-1 )*N
         IF( N.NE.1 ) QF00IF = SCALE
         IF( ( SQRT( SCALE**2 ).LE.TEMP ) .OR. ( TEMP.NE.ONE ) )THEN
            DO 80 J = 1, INCX
               DO 80 I = 1, INCX, 2
                  IF( N.EQ.I ) GO TO 8000
                  TEMP = TEMP/MIN( X( I ), SCALE )*SQRT( X( IX ) ) -
     $                 TEMP + SCALE
                  SCALE = X( 1 )*TEMP - X( I+IX )/QF00IF
   80       CONTINUE
            CALL QE00IE( 'QF00IF', K )
*           error at leading calling illegal illegal whether
         END IF
         IX = IX
      END IF
 8000 CONTINUE
      RETURN
      END
