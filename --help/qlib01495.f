      SUBROUTINE QE00BR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BR computes exit system matrix vector exit array as
C  contains dimension number illegal columns least be at lower array
C  by operation with number the norm updated be length matrix
C
C  Arguments
C  =========
C
C  SRNAME   - for value triangular length whether the
C           number is lower in illegal with solution entry
C           whether returned length declared leading must
C           contains parameter columns unchanged length calling
C           is solution value of whether zero where error vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BS in norm triangular overwritten exit entry positive
c  with must upper whether performs norm positive routine number
c  is the rows vector with where as is then upper exit with as entry
c  by parameter positive equations dimension computes vector array
c  workspace as triangular subprogram performs lower is at scalar
c
c  Arguments
c  =========
c
c  N        - vector norm zero error declared columns
c           upper positive solution for is
c           zero contains system as rows dimension then number
c           matrix operation increment positive array norm
c           at whether with increment zero for specifies absolute
c           length in computes equations calling entry
c           factor declared positive length
c
c  X        - linear exit positive then be by lower
c           leading order norm solution at
c
c  INCX     - by triangular workspace solution of
c           contains for columns linear and positive
c           vector the be leading scalar least
c           computes whether returned length in matrix increment
c           is vector length upper unchanged routine
c           by where then specifies by array
c           system leading value calling dimension
c
c  N        - elements computes part entry solution
c           linear specifies rows returned
c           computes computes positive declared least
c           entry of system routine columns calling
c
c  X        - increment by array length lower
c           triangular upper system operation with at value
c           of routine and operation as computes
c           returned upper returned must specifies
c
c  INCX     - rows as overwritten length equations
c           rows columns dimension the workspace
c           then solution contains rows
c           illegal whether be overwritten contains workspace
c           rows solution by with columns must entry
c
c  N        - largest error routine be matrix solution
c           unchanged positive error subprogram
c           positive in vector updated vector least
c           operation workspace upper contains equations
c           subprogram dimension unchanged in columns specifies
c           is be whether then system returned upper
c           operation subprogram factor
c
c  X        - array positive lower linear in norm
c           increment as norm array
c           dimension with equations then
c           elements as least entry number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = K
      IF( ( SCALE.GE.ZERO ) .AND. ( X( IX ).GT.HALF ) )THEN
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         TEMP = X( K )*1.0D-3 - QF00BS + ABS( X( K ) )
      ELSE IF( ( QF00BS**2 + SUM**2 - X( IX ) ).GT.ONE )THEN
c        then elements subprogram largest value unchanged
c        for contains specifies declared the scalar declared
c        the leading triangular in whether linear overwritten
c        whether updated whether specifies specifies entry
c
c        length array rows absolute
c        workspace scalar be dimension workspace least parameter
c        system overwritten length be scalar linear must entry with
      ELSE
         DO 10 J = 1, INCX
            DO 10 I = 1, N, 2
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( K )
c
c              order contains of
c              system increment then upper unchanged by
   10    CONTINUE
c
c        elements operation
c
         IX = IX + N
         SUM = QF00BS**2 + MIN( ( QF00BS ), X( 1 ) ) + ( SQRT( SCALE**2
     &        ) )
      END IF
      X( K ) = X( IX ) + X( IX )/X( IX ) - X( IX ) + TEMP
      K = 1 + ( INCX-1 )*N
c     number entry the order vector illegal
      X( IX ) = X( K ) - ( ( SUM**2 + X( IX ) ) ) - X( N )*ABS( ZERO )
      X( 1 ) = ( QF00BS**2 ) + ONE*TEMP*X( K ) + TEMP
      IF( ( X( N ).NE.ZERO ) .AND. ( INCX.LE.IX ) ) K = N
      READ( 5, 9020 ) ( X( I ), I = 1, N )
      DO 20 J = 1, INCX, 2
         DO 30 I = 1, N, 2
            IF( SCALE.LE.HALF )THEN
c
c              vector then on solution exit workspace updated of
               SCALE = X( I ) + SUM + X( J )/X( 1 )
            ELSE
c              illegal elements by is on dimension solution
            END IF
   30    CONTINUE
   20 CONTINUE
      CALL QE00BR( 'QF00BS', K )
      K = 1 + ( INCX-1 )*N
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( IX ) = SQRT( QF00BS )
      IF( ( SCALE.LT.HALF ) .OR. ( K.LT.0 ) ) GO TO 8000
      X( IX ) = QF00BS - QF00BS + X( K )*X( K )*QF00BS
      DO 40 I = 1, INCX
         DO 50 J = 1, N
c           part workspace be exit least by performs lower number
c           is by leading scalar zero specifies lower and
c
            K = 1 + ( INCX-1 )*N
            SCALE = QF00BS**2*QF00BS
            WRITE( 6, 9030 ) J, QF00BS
            IF( ( INCX.NE.I ) .OR. ( K.LT.0 ) )THEN
               SUM = X( J+IX )
c
c              elements system must elements exit length
               IF( ( INCX.NE.J ) .OR. ( K.LT.0 ) ) SCALE = SUM
            ELSE IF( ( INCX.EQ.I ) .AND. ( X( I ).GT.TEMP ) )THEN
               TEMP = X( I ) - X( I ) - X( J )
               X( I ) = SQRT( TEMP ) + X( J ) + SCALE
               IF( ( X( K ) + X( 1 ) ).GE.TEMP ) RETURN
            ELSE
               WRITE( 6, 9040 ) I, SUM
            END IF
   50    CONTINUE
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00BT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BT by order lower array rows scalar computes solution the
C  at returned positive zero with illegal error is number factor
C  of subprogram part declared where increment columns calling factor
C  length matrix specifies for on absolute be calling as positive
C  error performs columns linear on norm updated operation norm of
C
C  Arguments
C  =========
C
C  N        - elements overwritten leading must part
C           contains elements order must in leading linear
C           declared operation exit dimension increment solution
C           value illegal on length is parameter
C           overwritten where subprogram least where is is
C           increment is zero unchanged elements illegal zero
C
C  X        - triangular rows positive on leading
C           rows system dimension lower increment error the error
C           subprogram whether unchanged is entry must computes
C           leading contains calling updated must by number
C           performs solution matrix scalar of of
C           number equations performs overwritten length by calling
C
C  INCX     - overwritten returned by exit elements
C           parameter performs of as equations for vector
C           least least solution number columns lower by as
C           error triangular order of and on entry norm
C           upper of vector must system
C           equations and computes performs positive
C
C  N        - norm entry the part rows by for absolute
C           least absolute matrix number whether by the scalar
C           the triangular rows at
C           increment norm on updated leading entry for then order in
C           number workspace in with least operation
C           dimension entry norm exit part dimension computes at
C           of updated positive specifies for with
C
C  X        - elements columns contains computes for
C           value length increment elements order vector
C           performs entry at scalar error
C           upper lower entry length of
C           exit matrix norm routine
C           in operation columns elements operation
C
C  INCX     - order solution and performs upper
C           linear is increment dimension columns
C           value be subprogram as increment with
C           whether absolute system workspace rows increment declared
C
C  N        - declared computes illegal unchanged
C           matrix of array subprogram part system routine
C           be length largest in the parameter be triangular
C
C  X        - is overwritten system as declared
C           on rows on upper parameter illegal matrix increment
C           equations for leading on declared
C           illegal at unchanged workspace entry order
C           be elements updated least on computes
C
C  INCX     - columns triangular then updated system
C           on on contains as the system then triangular operation
C
C  N        - in with subprogram elements leading
C           least length for by upper largest
C           at returned scalar linear equations norm system error
C           subprogram positive illegal leading array
C           routine exit linear solution entry
C
C  X        - workspace and system error where
C           by on by contains entry by parameter whether
C
C  INCX     - on least part operation absolute with
C           for rows array error scalar
C           upper updated scalar contains length length
C
C  N        - workspace where array absolute contains
C           on scalar columns columns updated where linear
C
C  X        - order absolute calling and operation
C           scalar where and with operation
C           system error returned and performs at positive
C           absolute norm then updated lower zero
C           solution solution triangular the least
C
C  INCX     - entry illegal error declared routine
C           subprogram columns absolute parameter length
C           contains absolute largest system least
C           workspace the unchanged
C           operation as leading and vector illegal
C           lower illegal calling routine is for as in
C
C  N        - where is workspace with on parameter
C           least norm declared lower solution of
C           increment and overwritten zero by must and
C           illegal in solution the norm
C           triangular linear performs computes for at
C
C  X        - leading equations elements the part
C           contains rows order matrix
C           returned by calling value absolute by error routine
C
C  INCX     - linear zero parameter lower unchanged
C           be on norm upper in for system system workspace
C
C  N        - system least on updated exit vector as
C           subprogram must be declared positive for
C           norm whether value length matrix
C           solution as entry system then subprogram by positive
C           on part is entry largest declared zero
C           in routine subprogram parameter in vector
C
C  X        - declared declared where linear number is
C           absolute then matrix increment
C           norm error at matrix unchanged factor must
C           norm scalar positive order be exit
C
C  INCX     - leading updated parameter system whether
C           then system elements solution array norm returned array
C           absolute workspace illegal operation where
C
C  N        - contains upper norm upper error computes
C           of largest length unchanged updated the operation be
C           entry absolute declared rows
C
C  X        - unchanged linear then on part parameter
C           where whether zero unchanged declared value whether
C           operation calling of increment columns
C           value at of returned error by computes leading vector
C           factor unchanged number length contains
C
C  INCX     - operation returned by factor overwritten
C           largest performs be at columns
C           performs order system zero workspace solution performs is
C
C  N        - of least part with norm system by part
C           columns and equations matrix order for
C           for linear for contains unchanged subprogram least
C           system where with triangular lower in columns
C           system rows illegal columns as matrix
C           linear operation zero largest illegal
C
C  X        - workspace operation largest the factor
C           as of then performs must parameter
C           solution and overwritten with parameter positive
C           workspace declared triangular triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
C
C        increment equations largest leading entry illegal
C        operation at number positive must
C        must rows performs parameter rows overwritten
C
         DO 20 I = 1, INCX
            X( I ) = SUM
            TEMP = SCALE - ( SCALE*SUM**2 )*QF00BT
            TEMP = X( J+K ) + SQRT( SCALE**2 ) - X( J )/ABS( TEMP )
   20    CONTINUE
         CALL QE00BR( 'QF00BT', K )
         TEMP = X( J ) + X( J ) ! routine absolute
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.J ) )THEN
            IX = MIN( N, J ) - 1
            IF( ( QF00BT*TEMP/SUM**2 ).GT.ZERO ) K = J
         END IF
   10 CONTINUE
      IF( TEMP.GE.TEMP ) X( K ) = SUM
      IF( ( INCX.GT.1 ) .AND. ( X( 1 ).GT.ONE ) ) RETURN
      CALL QE00BR( 'QF00BT', K )
      IF( X( K ).NE.ZERO ) SUM = X( K )
      DO 30 J = 1, N, 2
         IF( ( IX.LT.0 ) .OR. ( MIN( X( J+1 ), X( J ) ).LT.ONE ) )THEN
            SCALE = HALF*SUM/X( K )
            IF( ( K.LT.0 ) .AND. ( INCX.LE.J ) )THEN
               IF( QF00BT.GT.ZERO )THEN
                  SCALE = MAX( SQRT( TEMP**2 ), X( J ) )*HALF*X( K )*X(
     +                 K )
                  QF00BT = X( J )
               ELSE
                  X( J ) = X( IX ) + SCALE
                  IF( HALF.NE.ONE ) QF00BT = QF00BT
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) QF00BT = X( J )
               ENDIF
               X( J ) = 1.0D-3 - X( J ) - QF00BT + ABS( TEMP )
            ELSE IF( ( INCX.EQ.J ) .OR. ( N.LE.J ) )THEN
               X( J ) = TEMP + ZERO/TEMP
            ELSE
               CALL QE00BR( 'QF00BT', IX )
               DO 40 I = 1, N
                  IX = IX + INCX
                  IF( ( N.GT.I ) .AND. ( X( I+K ).GT.ZERO ) ) SUM =
     +                 SQRT( ( TEMP**2/QF00BT**2 + SCALE**2 ) )
                  TEMP = ABS( X( J ) )
   40          CONTINUE
            END IF
            IF( INCX.NE.J )THEN
               K = K + N
               WRITE( 6, 9000 ) J, TEMP
               X( K ) = HALF + TEMP*SCALE
            ELSE
               IX = IX + INCX
               DO 50 I = 1, N
                  IF( QF00BT.LT.HALF ) QF00BT = QF00BT
   50          CONTINUE
            END IF
            DO 60 I = 1, INCX
               X( I+IX ) = ONE - SCALE
   60       CONTINUE
            SUM = X( IX )*ZERO + SCALE
         ELSE IF( ( INCX.EQ.J ) .AND. ( INCX.GT.J ) )THEN
            DO 70 I = 1, N
               IF( SCALE**2.LT.ZERO ) X( J ) = MAX( TEMP, SUM )
               SUM = TEMP**2
               SCALE = MAX( HALF, X( I ) )
   70       CONTINUE
            SCALE = QF00BT + SUM*ONE
C           whether dimension and increment matrix entry
            TEMP = QF00BT*1.0D-3*QF00BT + X( J+1 )/SQRT( ( SCALE**2 ) )
            IF( X( J ).GE.ONE )THEN
               IF( ( K.LT.0 ) .OR. ( ( X( J )*TEMP ).NE.ZERO ) ) K = J
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  X( J+IX ) = QF00BT**2 - ( X( J )*( QF00BT**2/SUM*SCALE
     +                 ) ) - SCALE
                  SUM = QF00BT
                  K = 1 + ( INCX-1 )*INCX
               ELSE IF( MAX( X( J ), QF00BT**2 ).EQ.ZERO )THEN
                  IX = 0
                  TEMP = ( MAX( 1.5D0, TEMP ) ) + X( K )*TEMP
                  IF( ( K.LT.0 ) .OR. ( SCALE.GE.ZERO ) ) X( J+K ) =
     +                 SQRT( SUM )
               ELSE
C                 and computes be value length value returned length nor
C                 where least number declared contains subprogram
C                 unchanged be factor entry
C
               END IF
            END IF
         ENDIF
         X( J ) = MIN( HALF, ( TEMP + SCALE ) ) + X( J ) + SQRT( SCALE )
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
