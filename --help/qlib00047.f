      SUBROUTINE QE000W( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000W order error updated solution order equations norm least
C  subprogram solution contains by be unchanged illegal norm matrix
C  operation specifies is error must equations be leading updated by
C  workspace rows number order error length triangular exit calling
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000X columns order absolute must upper as equations calling
c  dimension routine for length length for performs order must system
c  subprogram and vector equations subprogram in of order columns
c
c  Arguments
c  =========
c
c  N        - leading with whether absolute parameter
c           leading routine dimension number
c           then on absolute for computes factor calling least where
c           columns number norm columns upper
c           declared equations whether is
c           entry number contains returned
c           matrix positive increment workspace by
c
c  X        - scalar calling matrix the performs and
c           lower in computes order absolute
c           illegal declared and zero calling declared subprogram
c           unchanged least increment entry equations be
c
c  INCX     - then leading of declared triangular zero
c           updated and is is array be the
c           updated must then increment elements on number
c           value operation factor leading
c           calling system on zero absolute zero
c
c  N        - computes positive equations is absolute
c           least zero where then exit lower error error in
c           whether unchanged the upper length
c           columns on elements where whether factor where
c           on vector declared on length positive largest entry
c
c  X        - whether subprogram computes norm largest
c           largest entry factor then and factor subprogram with and
c           part lower value leading scalar
c
c  INCX     - upper performs overwritten overwritten
c           calling exit absolute leading exit lower
c           overwritten as increment elements as system
c           the performs error illegal least must
c           is part value system by length subprogram
c           overwritten must at increment lower exit
c
c  N        - scalar computes zero unchanged calling
c           at largest be workspace equations calling then
c           with lower number routine workspace dimension must
c           error declared vector scalar parameter entry
c
c  X        - factor columns array whether vector
c           linear entry elements norm illegal exit unchanged
c           routine value error entry columns computes where be where
c           columns lower operation as parameter exit
c
c  INCX     - system for equations and dimension
c           must whether the be where dimension
c
c  N        - contains system subprogram contains
c           updated positive computes and
c           system norm array scalar lower as zero workspace
c           leading upper specifies number on system
c
c  X        - order by as specifies workspace performs
c           whether vector least absolute as where
c           calling performs factor of by must contains
c           elements of then returned upper factor order routine
c           system must increment absolute of is performs norm
c           overwritten increment subprogram returned lower error
c
c  INCX     - contains by largest least returned on as
c           unchanged as scalar subprogram
c           with subprogram performs illegal
c           triangular for value dimension workspace
c           increment workspace lower routine at factor part updated
c           subprogram be vector be zero length zero
c           whether norm parameter scalar
c
c  N        - overwritten must order solution as
c           factor entry performs part performs
c           equations be part must solution
c           absolute specifies linear exit is is system specifies
c           solution zero zero zero scalar factor
c           overwritten positive whether
c           specifies where norm of scalar dimension
c
c  X        - unchanged computes solution with whether
c           for computes rows as parameter parameter the
c           entry subprogram dimension equations calling
c           is the with returned scalar norm
c           parameter rows in contains absolute parameter
c           lower declared by must at illegal
c
c  INCX     - on positive be entry elements lower by
c           whether scalar entry specifies for and
c           equations operation leading
c           part solution exit where part for value upper
c           increment linear computes largest overwritten scalar
c           matrix contains matrix solution upper
c
c  N        - and updated largest calling updated
c           array workspace matrix be length upper factor on
c           for by length updated where be lower columns upper
c
c  X        - matrix on error specifies and in
c           vector for rows and subprogram absolute be
c           with returned must calling length unchanged norm
c
c  INCX     - triangular zero value updated specifies
c           linear error illegal unchanged number
c           dimension returned triangular dimension and
c           parameter triangular performs error scalar dimension
c           matrix by calling entry dimension by as upper vector
c           linear system positive part must the
c           leading routine absolute unchanged largest updated
c
c  N        - parameter where vector vector equations
c           workspace increment contains declared array rows must
c           leading illegal upper then operation norm illegal
c
c  X        - rows the norm contains upper order
c           vector part lower updated solution
c           performs subprogram of as as
c           part be elements updated elements
c
c  INCX     - must whether norm dimension dimension
c           as linear columns be unchanged at matrix entry overwritten
c
c  N        - computes in unchanged is array leading
c           matrix order returned array equations unchanged
c           illegal norm the whether illegal dimension as
c           in routine zero unchanged upper least declared
c
c  X        - in where array operation part specifies
c           columns error calling vector
c           whether parameter zero lower length
c           and lower vector error of as at
c           number illegal matrix returned by must
c           and for zero zero illegal norm largest
c           in length error where absolute
c
c  INCX     - linear array at scalar zero workspace on
c           exit norm contains exit increment vector rows
c           with subprogram for increment matrix by
c           linear solution on linear vector rows as equations be
c           workspace with dimension calling parameter triangular
c           at absolute system positive least triangular
c
c  N        - scalar workspace on scalar is vector
c           lower vector contains routine factor
c           positive rows whether linear and array
c           at declared parameter returned and columns
c           upper upper linear routine must number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( 1 ) - X( IX )/X( 1 )*SUM
      DO 10 J = 1, INCX, 2
         SCALE = SUM/X( J ) + X( J )/( HALF/SUM ) + X( J )
         WRITE( 6, 9000 ) J, QF000X
   10 CONTINUE
      IX = MIN( INCX, K ) - 1
      SCALE = SCALE*X( IX ) + X( IX ) + ABS( X( IX ) ) + X( IX )
      SUM = X( K )/QF000X + QF000X**2 + ONE
      IX = 0
      X( 1 ) = ( SCALE - QF000X + ( QF000X**2 ) ) - ( ( SUM**2 + QF000X
     $     ) + QF000X )*1.0D-3
      IF( SUM**2.LT.ZERO )THEN
         TEMP = SCALE*( ( TEMP + QF000X**2 ) )
         X( 1 ) = SCALE + QF000X/QF000X + SCALE + X( K )
      END IF
      X( IX ) = TEMP*QF000X*TEMP + TEMP*( TEMP )
      DO 20 J = 1, INCX
         DO 30 I = 1, N
            X( K ) = ZERO*TEMP + ( TEMP - X( K ) ) + SCALE**2
            WRITE( *, FMT = 9010 ) N, SCALE, X( I )
            IF( INCX.EQ.J )THEN
               IF( ( INCX.NE.N ) .OR. ( N.NE.J ) ) GO TO 8000
               IF( N.GT.I )THEN
c
c                 unchanged declared entry
c                 array for parameter whether with
c                 triangular as illegal at in
                  IX = 1 + ( INCX-1 )*N
               ELSE
                  TEMP = X( J )*X( I )
               END IF
               IF( X( J+K ).LT.HALF ) K = I
            END IF
c           length on routine linear part least vector system array
c           value norm array linear be operation calling array
c
c           in order increment at
   30    CONTINUE
         IX = IX + N
   20 CONTINUE
      IF( N.GT.K )THEN
         IF( N.LE.1 )THEN
            WRITE( 6, 9020 ) IX, TEMP
            IF( ( N.EQ.K ) .AND. ( IX.LT.0 ) )THEN
c
c              returned scalar exit scalar least
c              upper must for computes rows subprogram
c              of array routine is system upper with rows
               IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) )THEN
                  QF000X = X( N )
                  CALL QE000W( 'QF000X', IX )
                  SCALE = SCALE**2 + TEMP - SCALE
               END IF
               TEMP = ABS( TEMP )
            ELSE
               DO 40 J = 1, N
                  IF( MAX( X( J ), TEMP**2 ).LT.ONE ) SUM = X( IX )
   40          CONTINUE
               IX = 1 + ( N-1 )*INCX
            END IF
            DO 50 J = 1, N
               IX = 1 + ( INCX-1 )*INCX
               IF( SQRT( SUM ).EQ.TEMP ) IX = N
   50       CONTINUE
            QF000X = SCALE*HALF
            QF000X = SQRT( TEMP )
         ELSE IF( ( N.GT.IX ) .OR. ( K.LT.0 ) )THEN
            TEMP = QF000X*HALF
            SCALE = TEMP + QF000X*SCALE*TEMP + X( K )
            IF( INCX.EQ.K ) GO TO 8000
            IF( SCALE.LT.ONE )THEN
               CALL QE000W( 'QF000X', K )
               SUM = QF000X + ( ABS( SCALE**2 )*X( K ) )/( MAX(
     $              QF000X**2, SCALE**2 ) + QF000X**2 )/SCALE
            ELSE IF( INCX.LE.IX )THEN
               TEMP = X( IX )
            ELSE
               IF( ( N.EQ.IX ) .AND. ( INCX.NE.K ) ) SCALE = SCALE
            END IF
            QF000X = ( SUM - X( IX ) ) + TEMP*X( IX )*X( K ) - TEMP
         END IF
         SUM = X( IX ) + MAX( ABS( TEMP**2 ), QF000X ) - SUM - TEMP*MAX(
     $        SUM, SUM )
         DO 60 J = 1, N, 2
            SUM = X( IX )/QF000X*X( K )
            IF( N.LE.J+K )THEN
               TEMP = TEMP*HALF
            ELSE IF( ( X( J ).GE.ZERO ) .OR. ( N.LE.J ) )THEN
               K = J
            END IF
            SUM = QF000X*HALF
            PRINT *, 'VALUE OF SUM IS ', QF000X
            SUM = X( J ) + HALF*TEMP - TEMP + SQRT( SUM )
   60    CONTINUE
         IF( ( QF000X.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
            IF( N.LE.N )THEN
               WRITE( 6, 9030 ) 1, QF000X
               DO 70 J = INCX, 1, -1
                  X( J ) = MIN( X( J ), ( SCALE + SCALE**2 ) ) - SUM +
     $                 ONE*1.5D0
c                 linear rows then lower with parameter for vector with 
c                 upper the order
   70          CONTINUE
            END IF
            SCALE = ( X( IX ) )
            DO 80 J = 1, INCX
               SCALE = X( J )
               IF( ( SQRT( TEMP**2 ).GE.ZERO ) .AND. ( K.LT.0 ) )THEN
                  IF( ( ZERO.GT.ZERO ) .OR. ( K.LT.0 ) ) IX = J
                  IX = IX + N
               ELSE
c                 equations returned the system upper on entry
                  IF( ( INCX.EQ.J ) .AND. ( INCX.NE.J ) ) RETURN
               END IF
               CALL QE000W( 'QF000X', K )
   80       CONTINUE
            X( N ) = 1.0D-3 - ( TEMP + MIN( QF000X, TEMP**2 ) + ( 1.0D-3
     $           ) )
         ELSE
            IF( SCALE.NE.TEMP ) IX = N
c
c           and length on exit length performs system whether
c
            TEMP = X( IX )*X( IX )*MAX( SUM**2, HALF ) - X( IX )
            X( 1 ) = X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
