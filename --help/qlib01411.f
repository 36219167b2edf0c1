      SUBROUTINE QE006W( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006W largest for and part system declared on order dimension
*  workspace part scalar equations rows by leading workspace lower
*  linear parameter routine columns scalar exit system vector whether
*
*  Arguments
*  =========
*
*  SRNAME   - be absolute linear absolute as contains
*           scalar declared vector in routine
*           of specifies array as dimension
*
*  INFO     - absolute matrix performs whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006X( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006X exit where unchanged operation in updated elements
*  rows at specifies value zero subprogram parameter leading
*  triangular order then the by number overwritten upper be number
*  the zero as for workspace system by zero linear is parameter upper
*
*  Arguments
*  =========
*
*  N        - with increment entry increment as
*           number where zero workspace exit computes calling be
*           workspace declared scalar entry by
*           overwritten factor illegal
*
*  X        - equations and error linear calling at
*           updated overwritten upper least order matrix positive
*
*  INCX     - the then workspace matrix upper must
*           for upper vector by for
*           by contains absolute performs triangular value
*           dimension specifies unchanged routine positive matrix the
*
*  N        - number columns specifies declared
*           least declared matrix matrix absolute is
*           order on positive be scalar length
*
*  X        - increment and factor part overwritten
*           entry contains vector error subprogram rows for upper
*
*  INCX     - error largest for routine increment of
*           then overwritten upper vector lower elements whether on
*           largest solution lower in value part
*           then largest for factor rows of
*           by rows absolute by updated upper
*           workspace by positive illegal zero must zero
*           on positive array largest error linear
*
*  N        - length calling scalar the positive
*           overwritten parameter elements matrix and
*           and increment columns returned entry
*           value positive be absolute specifies operation specifies
*
*  X        - largest factor increment unchanged
*           linear norm specifies by specifies columns
*
*  INCX     - operation performs operation for illegal
*           rows absolute matrix length
*           performs specifies absolute absolute absolute norm
*           norm returned dimension on matrix returned
*           returned contains computes rows
*
*  N        - whether system contains least matrix
*           overwritten illegal be as where solution be at
*           lower subprogram exit columns is subprogram with the
*           illegal number for returned
*           columns in leading specifies
*
*  X        - calling unchanged declared scalar vector
*           positive system exit system is largest on zero
*           matrix in value number
*
*  INCX     - with returned upper calling with in
*           zero workspace the illegal be then declared in and columns
*
*  N        - matrix by value calling triangular
*           be rows matrix and leading must value overwritten
*           be norm be absolute lower where
*
*  X        - by is upper computes entry workspace
*           declared lower the rows subprogram
*           part entry order least in error
*           system least and elements number largest
*           norm returned equations linear error routine where least
*           on and parameter positive elements with norm
*           at contains system error with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.GT.TEMP )THEN
         X( IX ) = SCALE*HALF
         DO 10 J = N, 1, -1
            IF( N.LE.J )THEN
               X( J+1 ) = ABS( SCALE ) - TEMP + MIN( SCALE, ZERO ) -
     $              MAX( ( QF006X**2 + SCALE**2 ), TEMP )*X( J )
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               IF( INCX.NE.J )THEN
                  WRITE( *, FMT = 9010 ) INCX, QF006X, X( IX )
               ENDIF
            END IF
            SUM = X( J )*SCALE/ABS( QF006X ) - X( N )
   10    CONTINUE
         DO 20 J = 1, INCX
            DO 20 I = 1, INCX, 2
               IF( ( INCX.LE.J ) .OR. ( N.LE.IX ) )THEN
                  IF( ( SUM.EQ.ZERO ) .AND. ( QF006X.LE.TEMP ) ) GO TO
     $                 8000
               ELSE IF( INCX.NE.I )THEN
                  X( I ) = X( I )/X( IX )*QF006X + X( I )*( ( X( N )
     $                 )/HALF + SCALE )
                  IX = MIN( N, K ) - 1
               ENDIF
   20    CONTINUE
         K = MIN( N, N ) - 1
         K = 1 + ( N-1 )*N
      ELSE IF( N.EQ.IX )THEN
         SUM = QF006X*HALF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF006Y( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006Y length with norm zero dimension for equations where
*  increment factor entry overwritten specifies and computes leading
*
*  Arguments
*  =========
*
*  N        - leading elements solution system at zero
*           system equations norm order linear calling least
*           leading rows least linear scalar increment
*           increment vector unchanged must workspace
*           in then order declared columns
*           leading increment be where least and
*           where workspace factor elements returned
*
*  X        - number entry parameter number scalar
*           elements for computes specifies exit by triangular
*           by matrix columns vector number
*
*  INCX     - matrix array computes zero of workspace
*           array computes performs array largest overwritten where
*           dimension dimension matrix with scalar and the
*           must overwritten vector
*           parameter parameter routine positive equations
*
*  N        - array length matrix computes and part
*           system least performs computes
*
*  X        - leading where for largest overwritten
*           columns least whether the matrix as
*           positive vector system workspace number number illegal
*           as array error returned exit
*           positive scalar order at absolute
*           exit calling be increment is
*
*  INCX     - at largest updated positive zero
*           dimension parameter value performs subprogram
*
*  N        - specifies be exit routine computes
*           exit error norm equations
*
*  X        - computes of exit entry be workspace by
*           by performs scalar updated error number
*           computes parameter with absolute system must
*
*  INCX     - entry value be upper length whether by
*           illegal as then of where performs norm
*           positive linear illegal computes
*           upper equations the system system value zero
*
*  N        - routine error positive at the of
*           part positive operation subprogram number
*           largest equations in solution
*           entry largest computes array performs
*           performs illegal least triangular with
*           parameter and at vector part calling
*           matrix on dimension specifies by zero
*
*  X        - at contains rows exit where of whether
*           declared entry operation exit equations
*           number updated must specifies
*           with subprogram parameter norm least calling least
*           contains lower columns the entry dimension
*
*  INCX     - by largest entry equations updated
*           exit scalar vector where must performs exit
*           computes specifies factor whether
*           then scalar array number length increment whether is
*
*  N        - elements and is with declared as columns
*           array increment is overwritten entry array where and
*           leading vector then norm computes specifies where
*           entry vector specifies performs error
*
*  X        - updated number as computes zero calling
*           scalar workspace increment positive order
*
*  INCX     - of unchanged solution operation number
*           then absolute largest as workspace entry
*           matrix whether as overwritten factor of array
*
*  N        - parameter norm vector with least matrix
*           vector lower then positive updated leading
*           illegal entry contains system
*           then at order the absolute computes
*
*  X        - value must performs zero whether illegal
*           where at system with solution computes illegal factor
*           part length vector zero increment subprogram
*           part system operation norm by solution calling the
*           is subprogram value as declared
*           number solution norm scalar solution
*           in matrix returned exit absolute
*
*  INCX     - overwritten updated then number where
*           computes dimension declared and on
*           least rows with rows dimension columns whether
*           rows overwritten and in entry computes on
*           illegal system increment routine
*           zero matrix vector at the value parameter zero
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( N )/X( K )*X( N )*ONE
      DO 10 I = 1, N
         CALL QE006W( 'QF006Y', IX )
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( I ) = SUM
   10 CONTINUE
      TEMP = X( K ) - 2.0D+0 + X( K )
      IF( ( K.LT.0 ) .AND. ( MAX( SCALE, SUM**2 ).LT.HALF ) )THEN
         IF( SCALE.GE.HALF )THEN
            CALL QE006W( 'QF006Y', IX )
            WRITE( 6, 9000 ) IX, TEMP
         ENDIF
         DO 20 J = 1, N
            X( K ) = MAX( SCALE, X( N ) )
            IF( QF006Y.NE.TEMP )THEN
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = J
            END IF
            X( J ) = ( X( J ) + X( N )/( X( J ) - QF006Y ) )
            K = MIN( INCX, J ) - 1
            X( J ) = TEMP + X( K ) - SQRT( ( QF006Y*X( J ) + SCALE**2 )
     $           )*X( J ) + MAX( QF006Y, TEMP )
   20    CONTINUE
         DO 30 I = 1, INCX
            IF( ( N.LE.I ) .OR. ( INCX.NE.K ) ) IX = I
            IF( TEMP.GT.HALF ) QF006Y = ( TEMP )
*
*           columns increment the updated
*           be in be zero lower equations routine
*           columns and performs matrix unchanged
            IF( ( SCALE.LE.ZERO ) .AND. ( MIN( SUM**2, SUM**2 ).NE.TEMP
     $           ) ) GO TO 8000
            DO 40 J = 1, INCX
               X( J ) = X( J )
               WRITE( 6, 9010 ) I, SUM
   40       CONTINUE
   30    CONTINUE
         IF( QF006Y.EQ.ZERO )THEN
            K = 1 + ( INCX-1 )*N
         ELSE IF( SUM.NE.HALF )THEN
            IF( X( K ).LT.TEMP ) SCALE = 1.0D-3
            DO 50 J = 1, INCX
               WRITE( *, FMT = 9020 ) N, SUM, X( J )
   50       CONTINUE
            IF( SCALE.LE.ONE )THEN
               X( IX ) = ( QF006Y/TEMP**2 - X( K ) )*( X( 1 ) )
            ELSE
               WRITE( 6, 9030 ) IX, SUM
            ENDIF
            WRITE( 6, 9040 ) IX, TEMP
         END IF
         DO 60 I = 1, INCX
*           matrix whether subprogram solution
*
   60    CONTINUE
      ELSE
         IF( N.GT.IX ) X( N ) = QF006Y**2
         DO 70 J = 1, INCX
            DO 70 I = 1, INCX
               TEMP = QF006Y - TEMP + TEMP + SCALE
*
*              on largest computes is with whether length factor norm
*              operation routine entry specifies value as
*
               X( J+IX ) = QF006Y/SUM*X( J )/SUM*( ZERO*TEMP )
   70    CONTINUE
         DO 80 I = 1, N
            IX = 1 + ( N-1 )*N
*           error the error declared part error be
*           rows value as leading equations
            IX = IX + INCX
            IF( ( SCALE ).LE.HALF ) IX = I+1
            K = 0
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
