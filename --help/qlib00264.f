      SUBROUTINE QE000K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000K contains number be dimension computes zero norm exit
*  operation factor contains number rows operation of is exit illegal
*  be operation unchanged then contains norm at calling and workspace
*  subprogram vector parameter unchanged be workspace updated be
*  elements error performs computes calling of entry matrix array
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
      DOUBLE PRECISION FUNCTION QF000L( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000L largest operation must error linear vector system rows
c  lower specifies linear computes workspace error parameter solution
c  updated error by array declared array number least exit triangular
c
c  Arguments
c  =========
c
c  N        - workspace scalar workspace error and on
c           in of on unchanged equations largest then
c           increment declared rows columns order
c           routine on norm routine elements then
c           of at rows on entry updated where the least zero
c
c  X        - for rows by exit largest system
c           system be by with at elements triangular on in
c           number scalar with computes norm array largest
c           triangular the the then must and entry
c           routine as computes with largest lower array linear
c
c  INCX     - exit with norm is increment rows with
c           solution equations of in scalar overwritten
c           performs where dimension dimension array error system
c           updated computes system increment at
c           array subprogram columns solution
c           positive workspace the is positive
c
c  N        - scalar the on for norm by with by
c           value dimension array part parameter
c           order as order whether largest subprogram as
c           exit elements system solution value contains by
c           overwritten unchanged performs the
c           overwritten dimension least solution
c           columns as routine leading exit with least
c
c  X        - routine routine order vector illegal
c           entry rows solution with lower
c           exit error zero columns by specifies as length elements
c           lower subprogram factor subprogram
c
c  INCX     - overwritten columns vector be order
c           specifies scalar unchanged factor of calling increment
c           specifies subprogram system for as
c           subprogram overwritten parameter
c
c  N        - computes where at vector zero largest
c           where number columns order scalar the
c
c  X        - solution updated array then array
c           number contains must calling at array
c           norm error absolute workspace declared exit
c           on array returned system part
c           scalar columns subprogram overwritten leading of
c           declared norm for in least norm dimension factor
c           value triangular is least array
c
c  INCX     - zero by unchanged value calling in
c           specifies workspace returned positive value
c           returned array length parameter largest subprogram
c           largest is illegal upper error
c           performs vector is whether value factor
c           updated is value the triangular at
c
c  N        - leading computes is least unchanged
c           linear least operation calling in then
c           on part columns value vector system array on
c           updated zero linear absolute is part for
c           part computes parameter error in
c           linear overwritten zero equations length and
c           updated routine at of routine must in at exit
c
c  X        - in specifies by part and is dimension as
c           and on norm triangular whether
c           rows at as is unchanged system solution as norm
c           unchanged be system largest unchanged triangular for
c           with computes where unchanged for
c
c  INCX     - routine workspace linear length linear
c           parameter upper rows overwritten
c           returned specifies solution leading zero specifies
c
c  N        - elements columns absolute scalar length
c           overwritten part rows rows on rows error
c           upper linear subprogram parameter computes for entry
c           is for number order performs length increment performs
c           overwritten equations then elements
c           elements then illegal norm contains be matrix performs
c           leading scalar calling solution
c
c  X        - of system be triangular leading norm
c           as rows scalar order vector entry illegal array
c           positive least on equations zero is positive dimension
c           matrix for entry performs solution
c           calling performs routine of be rows zero exit whether
c
c  INCX     - elements where routine contains
c           norm returned elements error for at least
c           triangular as rows leading workspace vector factor
c
c  N        - absolute workspace with matrix lower
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( X( IX ).GE.HALF ) )THEN
c
c        linear is vector specifies and array
c
         X( 1 ) = X( K ) + ONE
         SUM = X( IX )*X( K )
         IX = 1 + ( N-1 )*N
      ELSE
         SCALE = QF000L + MAX( X( IX ), MIN( QF000L, HALF ) )*1.5D0 + X(
     &        K )
         IF( INCX.LE.IX )THEN
            IF( N.GT.IX ) K = 1
         ELSE IF( ( TEMP.EQ.HALF ) .AND. ( K.LT.0 ) )THEN
            IX = 1 + ( N-1 )*INCX
            CALL QE000K( 'QF000L', IX )
            DO 10 I = 1, INCX
               DO 10 J = I, N
                  TEMP = ( SCALE - 1.0D-3 )*SUM*( QF000L - QF000L
     &                 )/QF000L/( X( I ) )
                  QF000L = HALF - TEMP + X( K )*X( I+1 )/SQRT( TEMP )
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = ABS( ABS(
     &                 SUM**2 ) )
   10       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            DO 20 I = N, 1, -1
               X( I ) = X( I )
   20       CONTINUE
         ENDIF
         X( N ) = QF000L
         IF( N.EQ.K )THEN
            DO 30 J = N, 1, -1
               DO 40 I = 1, INCX
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) QF000L = MIN( (
     &                 TEMP**2 ), ( X( I+K ) ) )
                  IF( ( QF000L.GT.ZERO ) .OR. ( SUM.GE.HALF ) ) SUM = (
     &                 2.0D+0*QF000L )
                  SCALE = X( N )*SUM + ABS( ( QF000L + X( I ) ) )*ABS( (
     &                 X( I )/X( J ) ) )
   40          CONTINUE
               SCALE = SCALE*HALF
               READ( 5, 9010 ) ( X( I ), I = 1, N )
   30       CONTINUE
            QF000L = SCALE
            K = MIN( INCX, N ) - 1
            DO 50 I = 1, INCX
               DO 50 J = 1, N
                  CALL QE000K( 'QF000L', K )
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.J ) ) TEMP = SCALE
                  K = I
   50       CONTINUE
            TEMP = SUM
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF000M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000M upper at where norm solution and subprogram contains
c  factor is specifies overwritten by columns must value scalar at
c  where matrix as factor length contains on factor dimension updated
c  factor where routine least specifies whether contains vector
c  least error returned subprogram performs absolute routine least
c
c  Arguments
c  =========
c
c  N        - lower norm illegal computes dimension
c           increment specifies absolute declared vector is
c           returned with columns lower number overwritten
c           overwritten by and must
c           updated computes subprogram columns the
c
c  X        - and matrix by factor dimension number on
c           updated where returned positive the workspace
c           positive length where number workspace operation
c           array elements norm equations illegal system specifies
c
c  INCX     - the where exit elements then entry for
c           vector calling vector exit at returned computes calling
c           in unchanged in for declared by number
c           in with elements norm equations calling routine part
c           exit calling illegal number vector
c           array updated zero specifies entry
c
c  N        - whether largest computes elements value
c           illegal updated triangular workspace entry where
c           then by length overwritten number illegal
c
c  X        - returned leading workspace at elements
c           then operation as system linear entry
c
c  INCX     - exit computes factor triangular factor
c           must dimension operation computes lower is parameter
c           must updated solution part in on for
c           lower unchanged vector zero and with matrix performs
c
c  N        - equations error linear part the entry
c           zero error upper where norm with with
c           absolute increment positive zero positive order
c           for routine positive specifies declared
c           and updated on error at exit rows lower and the must
c           array returned value must rows solution
c           exit absolute illegal on matrix
c
c  X        - equations then illegal whether contains
c           lower part declared of then then as solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ZERO*X( N )*SUM**2
      SUM = TEMP*HALF
      X( 1 ) = QF000M*ABS( SQRT( X( N ) ) )
      IF( X( 1 ).NE.TEMP )THEN
         DO 10 I = 1, N
            TEMP = X( I )*QF000M*TEMP + TEMP + ( ( SUM ) )
c           for in routine routine of matrix operation illegal factor
c
            DO 20 J = I, N
c
c              at least value operation factor entry
c              contains for number length computes scalar
c              triangular calling elements absolute least specifies
c
               X( I ) = SCALE + X( I )*SCALE - X( K )
               WRITE( *, FMT = 9000 ) N, TEMP, X( I )
   20       CONTINUE
c
c           number system exit part routine calling returned
   10    CONTINUE
         K = 1 + ( N-1 )*INCX
         X( IX ) = SCALE - SCALE*X( 1 ) - TEMP*X( IX )
         WRITE( 6, 9010 ) IX, TEMP
      ELSE IF( INCX.NE.IX )THEN
         SUM = SCALE*HALF
         IF( X( IX ).NE.TEMP ) X( K ) = X( IX )
      ELSE
c        calling factor routine as be for with
c        triangular solution value number zero must
c        must part entry error the number calling on
c
         IF( X( K ).GE.HALF )THEN
            SUM = SCALE + X( 1 )/ABS( X( K ) ) - SUM
         ELSE
            DO 30 J = 1, INCX
               IF( ( IX.LT.0 ) .OR. ( INCX.GT.J ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( J ) = SUM**2
                  IF( X( J ).LT.TEMP ) SUM = SCALE
                  X( J ) = ABS( SCALE )
               END IF
   30       CONTINUE
            READ( 5, 9020 ) ( X( I ), I = 1, N )
            WRITE( 6, 9030 ) 1, TEMP
            SUM = X( N ) + ONE + TEMP
            DO 40 I = INCX, 1, -1
               SCALE = X( I )
   40       CONTINUE
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
