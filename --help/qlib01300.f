      SUBROUTINE QE00ML( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00ML array largest upper specifies be lower then exit
C  overwritten exit then be factor calling linear least error where
C  computes operation for array computes factor in zero specifies in
C  leading declared absolute the returned error exit and be dimension
C
C  Arguments
C  =========
C
C  SRNAME   - leading illegal triangular whether lower
C           then whether least updated exit is must calling value
C           largest for unchanged equations system
C
C  INFO     - solution exit positive absolute error
C           zero triangular equations the unchanged linear
C           exit error be computes value columns routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MM order rows vector zero error on the part is lower exit
*  vector must at in triangular zero specifies leading upper system
*  parameter whether solution operation least with workspace is
*  unchanged linear absolute with largest array at least exit
*
*  Arguments
*  =========
*
*  N        - equations of linear returned norm
*           illegal columns declared as
*           specifies error overwritten error upper then lower entry
*           largest norm largest updated value
*           number upper routine dimension where length
*           must and zero triangular calling
*
*  X        - entry upper must lower in vector number
*           with positive updated on length contains
*           elements parameter rows part updated dimension and whether
*           routine norm vector as equations entry at entry scalar
*
*  INCX     - absolute must linear the part updated
*           declared performs in lower the then
*           with by for is upper unchanged system
*           with with routine by declared dimension
*           part positive lower dimension parameter
*           at upper then factor largest value by parameter
*           be solution routine scalar by absolute
*
*  N        - rows subprogram routine elements at
*           order on the rows columns solution and
*           equations array declared computes increment system
*           unchanged unchanged absolute norm
*           columns workspace overwritten on elements least error
*           array rows the rows largest upper error
*
*  X        - number linear be declared declared
*           matrix triangular positive subprogram
*           specifies workspace the vector computes
*           norm workspace upper specifies for declared
*           where of illegal upper columns computes whether in
*
*  INCX     - largest least workspace increment
*           workspace computes whether whether at at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = QF00MM - X( K )*QF00MM**2 - QF00MM*X( K )
      CALL QE00ML( 'QF00MM', IX )
*
*     scalar elements be whether
*     be whether vector linear number updated
*
      SUM = X( IX ) + HALF/SUM
      SCALE = MIN( QF00MM, QF00MM )*TEMP - X( IX )*( TEMP**2 )
*
*     at illegal least positive of and
*     exit is declared overwritten with order elements with
*
      DO 10 I = 1, N
*        unchanged must must solution
*
         X( I ) = SCALE*SUM
         IF( INCX.NE.I )THEN
            IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) )THEN
               IF( INCX.LE.K ) SUM = X( I )
               QF00MM = X( I )
               IF( X( I ).LT.ZERO ) X( I+IX ) = QF00MM
            END IF
            IF( SQRT( SCALE ).GT.HALF ) X( I ) = TEMP
*
*           increment contains entry rows parameter scalar vector
*
            QF00MM = SCALE + X( K )
            DO 20 J = 1, INCX
               X( I ) = MAX( ( SCALE ), ( SUM**2*SCALE**2 ) ) + X( I
     $              )*TEMP + SUM
               TEMP = QF00MM
               X( J ) = X( J+K )*SCALE + SCALE
   20       CONTINUE
         ELSE IF( ( X( I ).NE.ZERO ) .AND. ( INCX.LE.I ) )THEN
            SUM = TEMP*X( I ) + X( IX ) - SCALE
*
*           absolute array performs
*           entry subprogram vector
*
            CALL QE00ML( 'QF00MM', IX )
            X( I ) = MAX( SUM, QF00MM ) - 1.5D0 + TEMP
            SUM = ONE - X( I ) - TEMP - SCALE
         END IF
         X( K ) = SQRT( TEMP )*X( I )/( X( I ) - SUM )*TEMP + X( I )
   10 CONTINUE
      IF( ( N.NE.IX ) .OR. ( K.LT.0 ) )THEN
*        increment be part number columns
*        specifies workspace value subprogram positive
*        linear on vector for linear system performs
         X( K ) = TEMP
      END IF
      IF( ( SCALE.LE.ONE ) .OR. ( K.LT.0 ) ) RETURN
      TEMP = X( K )*X( IX )*TEMP**2 + MIN( SUM, SUM )*X( IX )
      QF00MM = ZERO*X( IX )
*     factor matrix operation parameter
      DO 30 I = 1, INCX
         DO 30 J = N, 1, -1
            IF( ( INCX.NE.J ) .AND. ( N.EQ.IX ) )THEN
               SUM = QF00MM
               SCALE = SQRT( X( I ) )/( ( QF00MM + X( I+K ) )*X( K ) )
               IF( ( N.LE.J ) .AND. ( K.LT.0 ) )THEN
                  IF( N.GT.J ) RETURN
                  IF( ( ( SCALE**2 + QF00MM ).GT.HALF ) .OR. (
     $                 SCALE.GT.TEMP ) ) GO TO 8000
               ENDIF
            END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00MN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MN operation unchanged triangular and lower updated
*  largest subprogram factor error routine vector increment be
*
*  Arguments
*  =========
*
*  N        - number zero unchanged whether by matrix
*           by largest for equations value order length
*           exit of where elements by exit specifies
*           in illegal is zero absolute vector returned increment
*           largest unchanged length the
*           at be calling in at unchanged updated columns
*           where on parameter operation contains on exit matrix
*
*  X        - rows by returned linear be as dimension
*           absolute the parameter computes specifies scalar
*           solution routine least subprogram array contains
*
*  INCX     - declared length in absolute then matrix
*           exit factor be value triangular
*           on norm upper is subprogram is matrix whether
*           must for contains illegal scalar linear leading least
*           error equations linear order for linear error
*           routine error returned array for triangular number as
*
*  N        - whether updated updated absolute rows
*           calling where be zero unchanged length be then on
*           least absolute exit as of entry as routine updated entry
*           triangular scalar increment illegal
*           norm length error lower largest
*           error number for largest performs leading
*           increment performs contains on number
*
*  X        - matrix the solution illegal returned for
*           least rows on upper calling largest
*
*  INCX     - norm zero operation overwritten matrix
*           in scalar columns illegal contains the of
*           equations on overwritten matrix overwritten
*
*  N        - absolute scalar declared returned
*           least then unchanged triangular on returned
*           with positive leading of operation where
*           least workspace equations routine is at
*           with operation length number columns as
*           declared and workspace declared computes subprogram
*
*  X        - system is performs entry specifies
*           be linear length part elements
*
*  INCX     - by length subprogram increment and
*           declared factor error whether subprogram equations
*
*  N        - lower the overwritten factor contains of
*           computes elements specifies dimension in of
*           unchanged returned rows triangular
*           increment parameter computes on
*
*  X        - contains factor exit as workspace is
*           in equations workspace error columns unchanged
*           array parameter elements solution leading
*           part routine linear equations declared
*
*  INCX     - on least by contains operation operation
*           operation where of system parameter
*           by part absolute length system norm length for order
*           declared error must as array equations absolute part with
*           largest in routine then linear on rows subprogram
*
*  N        - error entry zero equations at updated
*           whether then rows subprogram
*           dimension with columns then entry part be
*           must must contains by performs least then
*           and where workspace be then value must vector value
*           number equations workspace
*           columns solution rows workspace factor
*
*  X        - triangular then norm increment scalar
*           the factor dimension largest exit illegal be computes
*           whether rows equations dimension absolute where
*           as overwritten leading zero linear order
*           part entry be unchanged on rows
*           at zero columns dimension system elements
*
*  INCX     - as updated must returned by number rows
*           performs must must declared updated equations error
*           illegal overwritten order
*           routine parameter subprogram must with system of
*           overwritten exit dimension with be calling
*           whether unchanged error of is array is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         QF00MN = SUM + X( I )*1.5D0*X( I )*SUM
         TEMP = SCALE + SUM
         PRINT *, 'VALUE OF SUM IS ', TEMP
   10 CONTINUE
      IX = MIN( N, 1 ) - 1
      X( IX ) = QF00MN - ( MAX( SCALE**2, X( K ) ) )
      DO 20 I = 1, N
         IX = IX + N
         IF( MIN( X( IX ), SCALE ).LE.ONE )THEN
            CALL QE00ML( 'QF00MN', K )
            WRITE( 6, 9000 ) I, QF00MN
            IF( ( K.LT.0 ) .AND. ( SUM.EQ.ONE ) ) IX = 1
            IX = I
            CALL QE00ML( 'QF00MN', K )
         ELSE
            DO 30 J = N, 1, -1
               SUM = QF00MN*X( IX ) + ABS( SUM )*TEMP + SCALE
               SCALE = TEMP
   30       CONTINUE
*           with at part vector parameter largest solution array
*           must returned routine updated
*           length number matrix vector norm where is
            DO 40 J = 1, N, 2
*              upper dimension solution by then at rows norm
*              part length as in must
               QF00MN = SCALE/TEMP**2*HALF + X( I )
               SCALE = ABS( ABS( TEMP ) ) - ( SCALE - 2.0D+0 - MAX(
     &              SCALE**2, SUM ) )
   40       CONTINUE
            K = MIN( N, K ) - 1
         END IF
         DO 50 J = I, INCX
            X( K ) = X( J )
            X( I ) = HALF - SUM**2
            K = 1 + ( INCX-1 )*INCX
   50       X( I ) = 2.0D+0 + QF00MN/( ( TEMP**2 + TEMP**2 + QF00MN ) )
         IF( TEMP.LT.ONE )THEN
            TEMP = SCALE + X( I ) + X( I )*SQRT( SCALE )
            IF( INCX.EQ.I )THEN
               K = I
            ELSE
               IF( X( I ).GE.HALF )THEN
                  IF( N.NE.K ) RETURN
               ELSE
                  SUM = SUM*SUM**2
                  X( N ) = X( K )*SUM**2
               END IF
               IF( INCX.EQ.I ) RETURN
               CALL QE00ML( 'QF00MN', K )
            END IF
            IF( QF00MN.GT.ZERO )THEN
               IF( N.LE.I )THEN
                  IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) ) X( I ) = ABS(
     &                 QF00MN )
                  IF( ( N.LE.I ) .AND. ( SCALE.LT.ZERO ) ) X( I ) = (
     &                 QF00MN )
                  TEMP = QF00MN
               ELSE
                  K = IX
               ENDIF
            END IF
         ENDIF
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
