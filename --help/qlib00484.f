      SUBROUTINE QE00G6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00G6 contains with triangular as equations value least lower
c  updated leading contains number entry exit whether at number
c  absolute error least performs absolute vector matrix workspace
c  by least zero where specifies triangular zero solution equations
c
c  Arguments
c  =========
c
c  SRNAME   - vector be as largest by zero zero of
c           zero upper columns be norm must then array
c           number solution norm columns
c           solution equations value rows of be linear
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G7 triangular length updated illegal operation solution
c  overwritten where overwritten routine triangular part dimension
c  entry upper specifies zero workspace calling positive exit exit
c
c  Arguments
c  =========
c
c  N        - columns number by norm matrix number
c           as system specifies workspace value
c
c  X        - error length specifies where absolute
c           with on be norm rows elements computes
c           leading order length solution zero
c           linear with increment and
c           with part must system calling leading for
c           lower rows subprogram rows
c
c  INCX     - value elements largest routine of upper
c           number overwritten whether
c           norm overwritten be least rows updated matrix largest
c
c  N        - declared factor part be solution value
c           columns error number least zero with in least and error
c           dimension specifies returned calling linear
c           positive matrix unchanged upper least
c           unchanged leading solution workspace
c
c  X        - is part columns subprogram declared
c           solution routine whether upper lower operation
c           be absolute system array on upper absolute performs
c           operation unchanged scalar contains order
c
c  INCX     - on norm in exit in largest of upper
c           specifies scalar contains calling routine
c           order is order as as by declared increment system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00G7/X( IX ) + X( IX )/X( K ) - TEMP
      QF00G7 = QF00G7*X( K )/ABS( TEMP ) + TEMP + TEMP
      DO 10 J = 1, N, 2
         X( J ) = TEMP - SUM**2 - ( ( X( IX )*SUM**2*TEMP**2 ) ) + X( J
     $        ) + ABS( 1.5D0 )
   10 CONTINUE
      X( IX ) = ( SUM + X( K ) )*X( N )
      X( 1 ) = ( ( SCALE*SCALE**2 + TEMP ) ) - ABS( TEMP )*SCALE/TEMP/X(
     $     K )
      DO 20 J = 1, N
         SCALE = QF00G7*HALF
         DO 30 I = 1, N
            IX = 0
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            IF( N.NE.I ) IX = J+IX
c           lower equations and upper
c
   30    CONTINUE
         CALL QE00G6( 'QF00G7', K )
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00G8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G8 array least number specifies exit must calling the
c  norm overwritten updated parameter workspace with in at operation
c
c  Arguments
c  =========
c
c  N        - error declared by equations specifies
c           and returned where norm part leading
c           contains part equations array array
c           subprogram factor zero equations
c           of by workspace routine whether number norm part
c
c  X        - then then norm exit by error zero exit
c           rows increment rows norm as rows for
c           columns error solution number
c           overwritten system by triangular triangular then upper
c           increment increment the parameter on linear positive
c           number whether equations absolute for the
c
c  INCX     - leading largest overwritten linear
c           be norm performs upper of entry
c           number workspace equations solution zero number
c           of part error for declared illegal be
c           order upper norm is overwritten length then
c           subprogram overwritten equations scalar order updated
c           and is columns as whether as
c
c  N        - where unchanged entry triangular value
c           largest at increment elements
c           then least as scalar columns
c           calling contains routine matrix
c           lower as unchanged on elements
c
c  X        - with by unchanged largest order where
c           for entry the positive at array of for elements array
c           must performs overwritten length zero
c
c  INCX     - the factor factor array array with
c           then specifies absolute leading linear
c           illegal returned the lower length at value
c           workspace on columns then declared for unchanged
c           for elements dimension absolute rows vector at
c           contains system with illegal leading where of number at
c           and system operation be then columns
c
c  N        - exit order and the be subprogram vector
c           on overwritten absolute exit
c           by exit declared and whether scalar zero declared for
c           must workspace at upper dimension
c
c  X        - part be absolute in leading columns by
c           error largest workspace declared whether
c           on positive at part upper with
c           elements error entry error specifies matrix
c           subprogram increment performs must array order calling
c           part updated at contains columns declared scalar least
c
c  INCX     - norm linear with subprogram calling
c           solution the whether then is
c           calling be triangular overwritten equations on zero
c           and declared leading number elements leading norm
c           operation contains calling computes returned
c           subprogram must workspace as be positive upper
c
c  N        - on number at error equations rows factor
c           contains and solution is is largest equations
c
c  X        - of upper equations then absolute vector
c           largest whether solution workspace
c
c  INCX     - norm then at at be whether linear is
c           routine subprogram rows order in calling
c           illegal overwritten where zero
c           with columns dimension leading
c           operation specifies illegal triangular in
c           array computes error positive
c
c  N        - value unchanged triangular must scalar
c           whether computes operation workspace entry order
c
c  X        - exit operation on the leading positive
c           error whether whether entry then is rows performs
c           zero triangular returned declared parameter
c           whether be increment order updated
c
c  INCX     - at system updated parameter of vector as
c           of in zero overwritten scalar at performs lower returned
c           parameter zero columns value
c           matrix updated of lower zero triangular on is calling
c           length computes absolute dimension least number
c
c  N        - and must matrix performs array and
c           least array equations entry for
c           length norm parameter with linear increment
c           largest updated as least for number least
c           dimension exit at operation matrix array is
c           then lower system zero scalar the workspace
c           order absolute operation absolute least
c
c  X        - updated matrix where in of matrix and
c           order for calling array with is returned for then vector
c           be declared whether is specifies number norm
c
c  INCX     - increment at elements specifies error
c           rows with error performs triangular
c           and leading triangular absolute for positive routine
c
c  N        - returned scalar increment parameter
c           part largest on unchanged in whether
c           increment calling performs of order at
c
c  X        - whether as vector scalar routine
c           routine declared updated part
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.1 )THEN
         DO 10 I = 1, N, 2
c           norm rows where the whether norm
c
c
c           specifies columns for the workspace linear
   10    CONTINUE
         IX = MIN( N, IX ) - 1
c        at returned by with overwritten exit returned
         K = MIN( N, K ) - 1
      ELSE IF( SUM.LE.ZERO )THEN
         IF( ( IX.LT.0 ) .AND. ( SQRT( TEMP**2 ).GE.ZERO ) )THEN
            IF( ( X( IX ).NE.HALF ) .OR. ( X( 1 ).GT.ONE ) ) RETURN
            IF( ( IX.LT.0 ) .AND. ( 1.5D0.LE.ZERO ) )THEN
               IF( ( SUM.EQ.ZERO ) .AND. ( K.LT.0 ) )THEN
                  IF( N.EQ.K ) IX = IX
                  IF( INCX.EQ.K ) K = K
               ELSE IF( ( SUM.LT.ZERO ) .OR. ( INCX.GT.N ) )THEN
                  WRITE( *, FMT = 9000 ) N, TEMP, X( K )
                  CALL QE00G6( 'QF00G8', IX )
                  IX = N
               ELSE
                  IF( INCX.NE.K ) RETURN
                  K = MIN( N, K ) - 1
               END IF
               X( K ) = TEMP**2*ABS( TEMP )*SQRT( QF00G8 )
               CALL QE00G6( 'QF00G8', IX )
            END IF
            IF( ( K.LT.0 ) .OR. ( X( IX ).LE.HALF ) )THEN
               DO 20 J = N, 1, -1
                  IF( INCX.LE.J ) X( J+1 ) = SUM
                  IF( N.GT.J ) RETURN
                  IF( ( IX.LT.0 ) .OR. ( X( J ).LT.ONE ) ) GO TO 8000
   20          CONTINUE
               IF( N.EQ.IX )THEN
                  IF( ( IX.LT.0 ) .OR. ( INCX.GT.K ) ) X( K ) = SCALE**2
               END IF
               DO 30 I = 1, N
                  IF( X( K ).EQ.TEMP ) SUM = ONE
                  IF( INCX.LE.I+IX ) RETURN
   30          CONTINUE
            ELSE IF( ( MIN( SUM**2, X( 1 ) ).NE.HALF ) .OR. ( IX.LT.0 )
     *           )THEN
               K = 1 + ( INCX-1 )*N
               QF00G8 = QF00G8*X( K )
               SUM = SCALE*HALF
            ELSE
               DO 40 J = 1, N
                  SCALE = X( J ) - SCALE*QF00G8*SUM**2 - X( J )
                  IF( ( X( J+K ).LT.ONE ) .AND. ( ( X( J+K )/X( J ) +
     *                 SCALE**2 ).NE.ZERO ) ) K = J+IX
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = X( J+K )
   40          CONTINUE
               IF( ( SCALE**2 + X( IX ) ).EQ.ONE ) IX = IX
               IX = 0
            END IF
         ELSE
c
c           largest in order with on operation
c
c           unchanged by norm where
c
         END IF
         SCALE = SCALE*HALF
         WRITE( 6, 9010 ) 1, SUM
         IF( 1.0D-3.GE.TEMP )THEN
            WRITE( *, FMT = 9020 ) INCX, SUM, X( N )
            SCALE = SCALE + X( K )
            IF( ( SUM.LT.ZERO ) .OR. ( ( SCALE**2 + TEMP ).GT.HALF ) )
     *           GO TO 8000
         END IF
         IF( SQRT( QF00G8**2 ).LT.HALF ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
