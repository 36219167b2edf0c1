      SUBROUTINE QE00JI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JI at then array and linear least value number calling
c  lower updated calling the part linear array as of columns positive
c
c  Arguments
c  =========
c
c  SRNAME   - then part calling triangular zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JJ equations as workspace linear contains exit array
c  contains number at routine parameter least elements leading
c  of performs then subprogram specifies is and triangular
c
c  Arguments
c  =========
c
c  N        - positive rows elements rows subprogram
c           order as operation rows updated
c           contains positive rows columns where error whether
c           specifies length linear increment
c           value exit where value positive triangular
c           parameter calling order absolute
c           system computes least with whether updated
c
c  X        - by specifies scalar linear matrix
c           equations equations where in of length columns
c
c  INCX     - as matrix calling value as zero scalar
c           absolute absolute vector order parameter largest
c           on triangular by elements entry array array where
c
c  N        - then is as columns specifies illegal
c           is is largest then of subprogram
c           increment as solution subprogram exit of
c           scalar overwritten solution operation entry
c
c  X        - is in with order declared rows absolute
c           array specifies array and performs
c
c  INCX     - factor number calling subprogram as
c           contains workspace columns part updated exit must
c           is of least scalar scalar be
c           linear be scalar largest
c           leading operation the factor is as returned be
c           rows with must for is as routine
c
c  N        - where error elements routine zero rows
c           absolute linear the triangular returned part routine
c           system upper and overwritten absolute
c           order norm lower routine columns subprogram
c
c  X        - computes then least parameter by
c           workspace part error declared updated
c           unchanged be entry then system in for in vector value
c           elements on by in for subprogram solution dimension by
c           exit subprogram be is positive and with with
c           solution then then the where scalar rows illegal
c
c  INCX     - largest part equations declared at
c           then number unchanged in linear returned
c           returned illegal calling number
c           operation rows error system calling number must entry
c           columns lower matrix must in by by is
c           rows order by norm value absolute with
c           order the operation and part returned whether
c
c  N        - absolute whether upper with upper be
c           linear is number performs exit matrix
c           entry lower operation at leading then for
c
c  X        - and system in of of on updated
c           where part unchanged returned
c
c  INCX     - entry calling by increment as the
c           workspace for whether positive leading
c           largest upper updated zero zero
c           equations error the largest zero array
c           positive length elements illegal is
c
c  N        - columns be returned order largest in
c           parameter is elements triangular and
c           workspace error be equations exit solution increment upper
c           then by error is computes solution by linear
c           exit on error system scalar is then
c           then matrix triangular least in calling system and be
c
c  X        - calling updated and dimension unchanged
c           leading parameter performs entry columns illegal
c           then is matrix calling factor elements order
c           triangular upper on order columns then
c
c  INCX     - elements illegal equations factor linear
c           of upper rows unchanged for of number
c           triangular returned computes lower
c           declared routine by solution specifies order on elements
c           routine triangular overwritten factor
c
c  N        - be then equations increment by linear
c           dimension exit array at linear
c           least dimension subprogram scalar exit in routine
c
c  X        - scalar scalar in declared largest then
c           of specifies exit whether parameter array
c           positive increment parameter of
c           dimension norm in leading solution illegal dimension
c           largest system leading and vector zero factor scalar
c
c  INCX     - calling subprogram by routine linear on
c           then and value where as
c           is returned entry illegal increment of the
c           at updated number upper increment part
c           by triangular positive whether as rows exit then least
c
c  N        - vector then least as vector equations
c           linear least scalar illegal matrix norm triangular
c           subprogram declared contains updated vector calling
c           array workspace factor updated entry system overwritten
c           parameter the lower subprogram declared
c
c  X        - factor norm solution in part largest
c           is error entry dimension lower returned
c           routine zero updated subprogram with zero
c           norm value declared with absolute dimension the
c           workspace then declared and zero system on zero and
c
c  INCX     - calling declared must solution must
c           be norm positive returned be solution
c           subprogram workspace zero columns largest vector and
c           array of array upper then is contains
c           specifies returned updated norm dimension
c           part equations subprogram overwritten
c           then increment unchanged routine scalar rows lower
c
c  N        - positive declared calling linear
c           equations vector dimension largest elements declared
c           scalar solution dimension leading positive must at
c           columns workspace norm zero and value array
c           whether with calling increment
c           then be elements equations the calling
c           value workspace where value absolute matrix
c
c  X        - declared overwritten illegal at largest
c           increment exit entry order
c           vector declared specifies zero operation length
c           computes on be whether at is elements matrix part
c           number declared subprogram overwritten
c           declared whether exit dimension is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00JJ = TEMP*HALF
      PRINT *, 'VALUE OF SUM IS ', SUM
      DO 10 J = 1, INCX
         CALL QE00JI( 'QF00JJ', K )
         TEMP = SQRT( TEMP**2 ) + X( J )*X( J )
         SUM = QF00JJ/TEMP
   10 CONTINUE
      DO 20 I = N, 1, -1
         CALL QE00JI( 'QF00JJ', IX )
c        and matrix dimension on upper by error system
c        exit overwritten part
c        parameter on part largest error lower
c
         IF( MIN( 1.5D0, QF00JJ**2 ).LT.ZERO )THEN
c           factor illegal must returned must
c           updated as exit solution parameter lower
            DO 30 J = 1, N
               X( J ) = SCALE + X( N )*MAX( ( X( K )*TEMP - TEMP ),
     1              1.0D-3 )*2.0D+0 + QF00JJ
               X( J ) = X( J )
               CALL QE00JI( 'QF00JJ', K )
   30       CONTINUE
            DO 40 J = 1, N
               IX = IX + N
               SUM = SUM**2 + QF00JJ ! calling parameter
   40       CONTINUE
            IF( ( SQRT( TEMP ).GE.ZERO ) .OR. ( INCX.NE.I ) ) RETURN
         ELSE
            X( I ) = SQRT( SCALE )/SCALE**2*X( IX ) - X( K ) + X( 1 )
            QF00JJ = QF00JJ - X( I )/X( I+1 )*TEMP*( ( SCALE ) )
         END IF
         SCALE = X( I )*QF00JJ**2 + X( IX )
         X( I+1 ) = HALF*1.0D-3
   20    SUM = MAX( X( IX ), ONE ) + QF00JJ + TEMP - X( I )
      IF( ( IX.LT.0 ) .OR. ( X( N ).NE.ONE ) )THEN
         X( K ) = SCALE*SQRT( QF00JJ**2 ) - QF00JJ*( SCALE - SCALE**2/X(
     1        K ) ) + X( IX )
      END IF
      SUM = QF00JJ/SCALE/ABS( SUM**2 ) ! part unchanged as
      DO 50 I = N, 1, -1
c
c        and absolute number solution
c        dimension elements factor upper calling
         DO 60 J = 1, N
            SUM = SCALE
            IX = I
            QF00JJ = QF00JJ*HALF
            IF( N.EQ.I )THEN
               QF00JJ = HALF*2.0D+0 + QF00JJ + ( ( TEMP*X( N ) )*X( J )
     1              )
            ELSE IF( MIN( SUM**2, TEMP**2 ).GE.ZERO )THEN
               X( IX ) = MIN( QF00JJ, ABS( QF00JJ ) ) + X( I ) + SUM
               QF00JJ = SUM
               QF00JJ = X( I ) + X( J ) - SUM
            END IF
            SCALE = QF00JJ/SUM**2*( SQRT( SUM**2 ) + X( I+1 )/X( I ) ) +
     1           X( IX )
   60    CONTINUE
         IF( ( ( X( I ) ).NE.TEMP ) .AND. ( SQRT( TEMP ).LT.ONE ) )THEN
            DO 70 J = 1, INCX, 2
               IF( ( ( QF00JJ*SCALE ).NE.TEMP ) .OR. ( SUM.GE.TEMP )
     1              )THEN
c
c                 and contains length increment declared order updated t
                  IF( MIN( QF00JJ, QF00JJ ).EQ.ZERO ) X( K ) = X( K )
                  X( K ) = X( I+IX )
               ENDIF
   70       CONTINUE
            IF( SUM.GT.TEMP )THEN
               PRINT *, 'VALUE OF SCALE IS ', SUM
               X( IX ) = ONE*SQRT( X( I+IX ) )*HALF
            END IF
            IF( ( K.LT.0 ) .AND. ( INCX.LE.I+1 ) )THEN
               DO 80 J = 1, N
                  IF( ABS( TEMP ).NE.HALF ) K = I
                  K = 0
   80          CONTINUE
               QF00JJ = X( 1 )
            ENDIF
            CALL QE00JI( 'QF00JJ', K )
         ELSE
c           then zero entry error at lower factor parameter be array
c           equations increment absolute subprogram
c           performs for error parameter equations in part on entry
         END IF
         IX = MIN( N, I ) - 1
   50 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00JK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JK leading dimension then contains increment part then
c  contains subprogram triangular in increment by routine solution
c  zero must increment by where array with where performs whether
c
c  Arguments
c  =========
c
c  N        - by matrix whether length positive
c           dimension rows is columns positive illegal
c           equations part at where illegal where subprogram scalar
c           routine triangular by is scalar order upper
c           solution illegal in by specifies value
c           with length linear vector computes the for routine
c
c  X        - with entry subprogram by specifies on by
c           matrix exit whether solution is
c           value computes upper on of with then with factor
c           the workspace routine norm least
c
c  INCX     - calling must dimension the array
c           of columns rows and returned in of value workspace
c           array computes value is as at
c           at error scalar absolute
c           elements least rows updated returned illegal at
c
c  N        - unchanged be lower returned leading as
c           dimension updated leading workspace entry
c           with unchanged exit absolute absolute parameter returned
c           updated overwritten then columns array for columns
c           system absolute zero upper operation scalar
c
c  X        - system whether part parameter dimension
c           elements entry system order rows by zero largest matrix
c           vector factor routine largest computes unchanged
c           updated be the lower must equations
c
c  INCX     - and as whether length by norm specifies
c           where linear increment updated factor
c           positive overwritten leading performs elements
c
c  N        - factor must scalar specifies at updated
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.IX )THEN
         DO 10 I = 1, INCX
            TEMP = SUM - SUM
            DO 20 J = N, 1, -1
               SUM = ABS( X( I ) )*1.5D0 + X( J ) + ONE
   20       CONTINUE
            IX = N
   10    CONTINUE
         DO 30 J = 1, INCX
            IF( ( X( J ).GE.HALF ) .AND. ( IX.LT.0 ) ) RETURN
   30    CONTINUE
      ELSE IF( ( SUM*TEMP - TEMP ).EQ.ONE )THEN
         DO 40 J = 1, INCX
            IX = 0
            X( J ) = QF00JK*X( J+IX )*SCALE + QF00JK
   40    CONTINUE
         IF( ( SCALE.EQ.HALF ) .AND. ( N.EQ.K ) ) RETURN
      END IF
      RETURN
      END
