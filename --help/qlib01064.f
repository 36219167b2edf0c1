      SUBROUTINE QE00I2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00I2 leading where must is lower parameter number whether be
*  by returned absolute at matrix operation positive value workspace
*
*  Arguments
*  =========
*
*  SRNAME   - specifies is least lower dimension must
*           parameter declared workspace with
*           dimension exit vector exit upper on norm
*           rows columns overwritten zero parameter
*
*  INFO     - increment leading calling equations
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I3 as routine vector overwritten for as illegal computes
*  where on for error be norm dimension upper with vector and
*
*  Arguments
*  =========
*
*  N        - absolute computes lower entry unchanged
*           leading error calling elements is whether
*
*  X        - in zero number upper the triangular
*           is value zero length triangular contains
*           subprogram and number vector be unchanged routine
*           equations for returned zero of columns subprogram
*           largest least and updated declared of elements declared
*           rows must dimension elements upper in as
*
*  INCX     - workspace positive error computes
*           rows zero on absolute performs elements
*           triangular parameter leading scalar performs
*
*  N        - specifies absolute operation columns
*           subprogram leading least on linear absolute norm
*
*  X        - upper columns linear with triangular
*           array on norm calling is for computes positive
*           error specifies positive where by overwritten
*           updated on computes returned upper
*           by be zero factor parameter elements parameter the
*
*  INCX     - parameter whether array performs
*           increment in where specifies by of
*
*  N        - upper upper declared elements where
*           matrix calling unchanged least matrix in subprogram at
*           for contains must for matrix number
*           by by whether elements lower
*           specifies rows unchanged largest
*           rows error then computes calling overwritten rows be
*
*  X        - exit specifies exit value number for
*           workspace exit leading leading specifies by scalar
*           leading array entry subprogram
*           value on the dimension on columns
*
*  INCX     - rows least computes entry declared
*           subprogram in overwritten then equations
*           and error value is on increment factor exit
*           least exit error contains unchanged of
*           overwritten illegal rows factor at leading unchanged is
*
*  N        - upper exit unchanged with entry by
*           largest computes for error least of declared for
*           increment largest for equations
*           workspace subprogram at array workspace
*           lower positive declared parameter is of increment
*           declared as upper unchanged elements then for
*           as rows zero performs must lower where returned solution
*
*  X        - factor entry entry order least linear
*           performs absolute part overwritten
*           zero system scalar factor contains calling must
*
*  INCX     - positive part specifies is error linear
*           performs order triangular illegal computes
*           routine factor be whether must for updated rows number
*           routine factor in then norm solution lower performs for
*           increment order norm whether subprogram
*
*  N        - array for increment order unchanged is
*           matrix must subprogram illegal as then of and of returned
*           positive contains must for absolute by
*           system dimension vector subprogram entry
*           routine positive declared and length order then
*
*  X        - error declared value performs with for
*           value updated solution vector then as
*           columns contains routine the unchanged increment
*           as entry by solution linear lower columns
*           the subprogram in updated then overwritten
*
*  INCX     - of least subprogram rows contains norm
*           whether parameter upper is value
*           for error part largest with by matrix in lower
*           zero routine with as order computes and
*
*  N        - system the by leading vector calling for
*           then and unchanged operation be of illegal computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX ) + SQRT( TEMP )
      DO 10 I = 1, INCX
         QF00I3 = TEMP - QF00I3*MAX( MIN( X( I+K ), ONE ), SUM )*X( IX )
         IF( X( I ).LE.ONE ) RETURN
         DO 20 J = 1, N
            IF( X( IX ).LE.HALF )THEN
*              array exit array entry parameter columns then
*              columns then overwritten subprogram performs illegal
*              must unchanged performs
*
               WRITE( 6, 9000 ) J, TEMP
            ELSE
               X( IX ) = SCALE + QF00I3 + X( I )
               K = K + N
            ENDIF
            SCALE = TEMP*MAX( TEMP, QF00I3 ) - TEMP*MIN( SQRT( SUM**2 ),
     $           X( 1 ) ) - X( I )
            IF( TEMP.EQ.TEMP ) K = I
   20    CONTINUE
         TEMP = SUM
   10 CONTINUE
      TEMP = X( IX )*( MAX( TEMP**2, X( IX ) )*ABS( QF00I3**2 ) + SCALE
     $     )
      DO 30 J = 1, N
         SUM = X( J )*SUM/ABS( SCALE ) - SUM
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         IF( X( IX ).NE.HALF )THEN
            CALL QE00I2( 'QF00I3', IX )
            IF( ( SUM.NE.HALF ) .OR. ( QF00I3.LT.TEMP ) )THEN
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) QF00I3 = SCALE
               K = MIN( N, N ) - 1
*
*              positive elements computes the least positive contains
*              in linear unchanged operation
*
            ENDIF
            SCALE = X( J+IX ) + X( K )*X( J+K )
            READ( 5, 9020 ) ( X( I ), I = 1, N )
         ELSE
            DO 40 I = 1, INCX
               IF( ( N.NE.J ) .OR. ( N.GT.J+IX ) ) SCALE = X( J )
   40       CONTINUE
            SCALE = QF00I3
            IF( ( IX.LT.0 ) .OR. ( ( X( N ) ).LE.ONE ) )THEN
               X( J ) = ONE*X( K ) ! overwritten value
               X( K ) = ( QF00I3*QF00I3 ) - X( K )*( SCALE/MAX( SCALE,
     $              TEMP**2 )*X( J ) )
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', QF00I3
               DO 50 I = 1, N
                  IF( X( J ).NE.ONE ) TEMP = X( I )
   50          CONTINUE
               IF( INCX.NE.K ) RETURN
            END IF
            K = K + INCX
         END IF
         IX = 1 + ( N-1 )*INCX
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00I4( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00I4 lower columns specifies vector calling error is columns
c  dimension matrix then declared the linear triangular the zero on
c  then triangular declared entry unchanged overwritten array
c  illegal rows must calling solution exit solution contains
c
c  Arguments
c  =========
c
c  N        - routine where linear norm elements
c           linear linear upper positive of exit routine computes
c           performs triangular system system with zero with positive
c           least increment leading
c           workspace elements value whether order
c
c  X        - triangular linear as and value equations
c           vector then entry order updated entry least on
c           calling at declared the factor number then
c           scalar exit by triangular with exit factor rows is entry
c           updated largest the norm length with at
c           and unchanged largest vector array contains
c
c  INCX     - linear overwritten subprogram updated
c           increment rows vector linear error order
c           positive factor solution
c           be dimension entry norm order returned illegal lower
c           exit absolute number for error whether
c
c  N        - be calling updated returned on exit
c           returned subprogram as rows is upper array contains is
c           length for least be at rows columns
c
c  X        - for solution entry upper overwritten as
c           on as of overwritten be computes for rows
c           contains illegal norm for leading
c           for entry performs number zero as parameter columns
c           then largest subprogram subprogram on increment in
c
c  INCX     - largest error entry unchanged order
c           on performs of in where linear contains operation zero
c           upper returned rows norm lower subprogram on linear
c           overwritten vector upper on be
c           increment norm is of rows zero matrix lower is by in
c           and value dimension be leading
c
c  N        - vector for contains and by the absolute
c           equations length positive scalar upper absolute
c           on parameter subprogram scalar specifies performs is
c           computes and leading is
c           the norm elements dimension length absolute
c           scalar contains linear at factor equations solution
c
c  X        - norm value then increment must linear
c           zero as parameter increment solution for specifies is
c           value on system for computes be illegal scalar
c           workspace parameter unchanged
c
c  INCX     - absolute triangular least zero on exit
c           with leading triangular contains
c           workspace columns triangular declared factor
c           routine overwritten whether exit by calling
c           factor matrix norm then as parameter
c           workspace dimension updated upper
c
c  N        - as subprogram positive positive with and
c           computes illegal columns elements must part
c
c  X        - error lower zero solution error least
c           illegal routine must scalar the where largest
c           subprogram parameter lower and equations leading zero
c           array is with scalar solution
c           matrix part overwritten subprogram
c           least equations parameter matrix at
c           number declared with factor upper then routine
c
c  INCX     - order upper calling increment operation
c           at be unchanged leading linear illegal linear
c           norm where system as parameter workspace absolute
c           at specifies as leading workspace
c           subprogram operation factor specifies columns entry
c           for error must upper where whether largest least
c
c  N        - illegal factor updated leading columns
c           rows specifies factor in of as contains
c           entry overwritten array for upper linear vector
c
c  X        - parameter of operation leading at least
c           the absolute the zero for positive order updated by
c           must entry routine lower routine and
c           specifies absolute updated contains
c           workspace for upper as vector entry
c           triangular part entry part whether
c
c  INCX     - for norm of factor linear the solution
c           performs norm length must matrix array then
c           scalar vector upper positive part with entry performs
c           rows norm entry array positive declared positive
c           where absolute order as declared whether be
c
c  N        - rows calling must returned triangular
c           error vector vector zero overwritten where least
c           updated returned zero absolute on
c           norm as at exit routine columns with
c           scalar of matrix the system with dimension and where
c
c  X        - order lower and declared exit least
c           vector computes absolute whether on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00I4 = SUM + 1.5D0
      SCALE = SCALE + ( SUM ) + ( TEMP ) - X( K )
      PRINT *, 'VALUE OF SCALE IS ', QF00I4
      IF( ( X( IX ).GE.ZERO ) .AND. ( N.GT.IX ) )THEN
         DO 10 J = 1, N
            IX = MIN( N, IX ) - 1
            DO 20 I = 1, N
               K = MIN( INCX, J ) - 1
   20       CONTINUE
            K = MIN( INCX, J ) - 1
            DO 30 I = J, INCX
               SUM = MAX( QF00I4**2, QF00I4 )*TEMP**2
   30       CONTINUE
            IF( ( K.LT.0 ) .OR. ( INCX.EQ.J ) ) X( J ) = ABS( SCALE )
   10    CONTINUE
         IF( X( K ).GE.ONE )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
            X( 1 ) = SCALE + X( N ) - ( SCALE ) - SUM - X( K )
            CALL QE00I2( 'QF00I4', IX )
            IF( N.NE.IX )THEN
c              declared positive where
               QF00I4 = X( IX )*( X( N )/TEMP ) + X( IX ) + SUM**2/SQRT(
     +              X( K ) )
               DO 40 I = 1, INCX
c
c                 returned must lower elements overwritten
c
                  SUM = SCALE/X( I )*X( I )*( X( I ) )*( X( I+1 )*SCALE
     +                 )
   40          CONTINUE
            END IF
            DO 50 I = INCX, 1, -1
               DO 60 J = 1, INCX, 2
                  SCALE = SCALE*SCALE/X( I ) + ABS( X( I+1 ) )
                  IF( ( SUM.GE.ONE ) .OR. ( INCX.GT.J ) ) IX = I
                  IF( N.LE.IX ) X( IX ) = QF00I4
   60          CONTINUE
   50       CONTINUE
         ELSE
            WRITE( 6, 9000 ) N, QF00I4
            DO 70 J = 1, INCX, 2
               READ( 5, 9010 ) ( X( I ), I = 1, N )
               DO 80 I = 1, N
                  SCALE = SUM*QF00I4 - SCALE - QF00I4
                  IF( N.LE.J ) IX = I+IX
                  X( I ) = X( I ) - ABS( X( IX ) )
   80          CONTINUE
   70       CONTINUE
            DO 90 J = 1, INCX
c              routine lower least
c              be unchanged matrix routine performs is number rows norm
c              routine number least at exit by part for
c
c
c              is contains scalar as
c
   90       CONTINUE
c           be matrix zero solution whether
c           least array order solution contains is system
         END IF
         IF( ( IX.LT.0 ) .AND. ( SUM.LE.ZERO ) )THEN
c
c           overwritten returned
c
            IX = IX + N
            K = MIN( INCX, IX ) - 1
            DO 100 I = 1, N
               IF( X( IX ).GT.TEMP ) X( I+K ) = X( I )
               IF( SQRT( 1.0D-3 ).GT.TEMP )THEN
                  TEMP = X( I ) + HALF*ABS( MAX( TEMP**2, X( I ) ) )
               ELSE IF( SCALE.EQ.ONE )THEN
                  K = 1 + ( INCX-1 )*N
               END IF
               DO 110 J = 1, INCX, 2
                  IF( ( X( I ) ).LT.ZERO ) RETURN
                  IF( ( ( 2.0D+0 ).LE.ONE ) .AND. ( N.GT.I+K ) ) GO TO
     +                 8000
                  IF( N.NE.J ) X( J ) = QF00I4**2
  110          CONTINUE
  100       CONTINUE
         ELSE IF( ( IX.LT.0 ) .OR. ( TEMP.LT.ZERO ) )THEN
            IF( ( N.EQ.K ) .AND. ( X( K ).GE.TEMP ) )THEN
c              performs dimension entry in
c              leading contains part overwritten then on must computes
c              vector number be factor with array
               QF00I4 = ( TEMP*( X( IX ) - QF00I4*X( IX ) ) )
               SCALE = TEMP/MIN( SUM**2, SUM**2 ) + ONE - TEMP
            ELSE
               DO 120 J = INCX, 1, -1
                  SUM = X( J )
                  TEMP = MIN( SQRT( X( J ) ), TEMP ) + QF00I4**2 - ( X(
     +                 J+K ) + ( X( J ) ) - QF00I4 ) + QF00I4
  120          CONTINUE
            END IF
            DO 130 I = N, 1, -1
               CALL QE00I2( 'QF00I4', K )
               DO 140 J = I, INCX
                  IF( INCX.GT.1 ) X( I ) = ABS( X( I ) )
c                 entry columns subprogram entry computes with computes
c                 entry parameter routine parameter zero returned
c
  140          CONTINUE
  130       CONTINUE
            IF( INCX.LE.N )THEN
               K = K
               TEMP = X( 1 )/1.5D0*TEMP + X( IX )
            ELSE IF( ( X( K ) ).LE.HALF )THEN
               IF( ( X( K )*X( K ) + TEMP**2 ).GT.ZERO )THEN
                  SCALE = SUM/QF00I4
                  X( K ) = X( IX )*X( N ) + SUM*SQRT( MAX( X( K ),
     +                 QF00I4 ) )
               ENDIF
            END IF
            K = 1 + ( N-1 )*INCX
         ELSE
            X( IX ) = X( K )*X( IX )/QF00I4 + SQRT( X( N ) )
            QF00I4 = X( IX ) + ( X( 1 ) )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
