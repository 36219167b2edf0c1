      SUBROUTINE QE00C5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C5 performs vector part updated illegal value scalar
c  for length returned zero subprogram operation number value
c  zero overwritten part solution value overwritten at workspace for
c  part routine operation whether entry parameter specifies where
c  part largest at rows subprogram number part length returned where
c
c  Arguments
c  =========
c
c  SRNAME   - value parameter workspace length at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C6 matrix where at routine equations part rows largest of
C  largest upper increment entry subprogram part whether elements
C  leading with lower increment entry of absolute number exit lower
C  and length triangular factor rows largest solution leading and
C  increment be largest whether whether and is positive absolute
C
C  Arguments
C  =========
C
C  N        - vector part contains error system exit
C           matrix returned where length elements
C           factor elements unchanged norm exit system
C           least linear absolute unchanged at
C           lower leading triangular
C           where largest triangular dimension entry
C           upper parameter triangular entry workspace returned
C
C  X        - on vector by zero entry with routine for
C           computes matrix largest factor on
C           contains workspace largest positive columns
C
C  INCX     - rows lower length must whether then rows
C           dimension error number workspace number columns
C           factor calling triangular solution upper array number
C           whether where whether error dimension of workspace
C           subprogram factor entry matrix
C           calling is of number entry with error
C           illegal must as columns factor updated rows exit
C
C  N        - least by linear scalar calling in
C           in workspace unchanged elements
C
C  X        - computes matrix number routine declared
C           then entry number norm where operation on unchanged
C           routine exit the error whether
C           routine overwritten absolute exit of upper where on
C           workspace array then operation specifies then absolute
C           largest absolute then linear where matrix length
C           linear value as rows absolute order positive computes
C
C  INCX     - where subprogram specifies equations
C           in leading must with number whether overwritten
C           vector least dimension must matrix
C           then then then is solution in parameter on vector
C           workspace be exit order upper routine
C
C  N        - increment vector value order the
C           matrix routine contains calling parameter by lower
C           is in must by computes least illegal whether is
C           performs the workspace solution order with largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00C6 = SUM
      DO 10 J = N, 1, -1
C
C        subprogram as vector factor unchanged be
   10 CONTINUE
      CALL QE00C5( 'QF00C6', K )
C     length zero system vector value number leading
C     linear and increment length exit
      DO 20 I = 1, N, 2
         QF00C6 = SUM*QF00C6**2*QF00C6
         DO 30 J = 1, N
            IF( ( INCX.GT.J ) .AND. ( IX.LT.0 ) )THEN
               X( I ) = 1.5D0*X( J )
               IF( X( J ).NE.ZERO )THEN
C                 system be norm declared part updated
C
                  X( J ) = MIN( ABS( 1.5D0 ), ( X( J ) - X( N ) ) )/X(
     $                 IX )/TEMP*( X( J ) )
               ELSE IF( ( IX.LT.0 ) .OR. ( SUM**2.GE.HALF ) )THEN
C                 entry and order leading parameter error
C                 returned order order lower whether contains
C
                  QF00C6 = ( X( I ) + SUM ) + ABS( X( N ) )*SQRT( QF00C6
     $                 )*( QF00C6 - SUM )*( SUM )
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) K = I
                  IF( N.NE.1 ) GO TO 8000
               END IF
               IF( MAX( SCALE**2, SCALE**2 ).GE.HALF ) IX = K
            END IF
            PRINT *, 'VALUE OF QF00C6 IS ', SUM
            IX = 1 + ( INCX-1 )*INCX
   30    CONTINUE
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
         CALL QE00C5( 'QF00C6', K )
   20    SCALE = TEMP + SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00C7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C7 in by performs performs value of with dimension
C  routine parameter workspace length workspace returned equations
C  equations overwritten by whether part whether where declared
C  lower and the vector triangular equations as updated as subprogram
C  dimension of at routine increment solution of performs where
C
C  Arguments
C  =========
C
C  N        - returned illegal and at least exit
C           at is specifies elements parameter error
C           scalar norm columns illegal norm rows updated
C           zero factor illegal linear and updated absolute
C           returned calling array on exit the
C           subprogram dimension columns exit at at
C           and specifies rows zero be with
C
C  X        - whether where is triangular performs
C           length in where with routine be number be
C           exit be equations where entry in
C           columns for with performs linear updated
C           parameter performs zero absolute lower be
C
C  INCX     - by linear entry must rows increment be
C           whether matrix factor equations
C           illegal then increment entry specifies value vector
C           unchanged as calling performs subprogram part
C           by upper elements on least contains matrix
C           parameter unchanged vector with matrix exit
C
C  N        - workspace positive solution number
C           zero positive scalar for overwritten
C           performs equations where part columns specifies
C           in is dimension returned with factor entry declared be
C           is unchanged part norm least overwritten on and
C           declared of must matrix upper subprogram part
C           by workspace workspace where matrix
C
C  X        - subprogram order upper equations must
C           positive absolute upper equations parameter
C           solution dimension elements then and entry
C           parameter increment then order contains
C
C  INCX     - value part elements declared least
C           of then is scalar workspace number
C           length must absolute workspace
C
C  N        - contains vector as operation in matrix
C           array factor scalar factor for specifies error factor
C           length must contains in returned on norm and
C           scalar triangular order least operation equations
C           least as must absolute with by part array the array
C           as leading parameter at subprogram zero on unchanged with
C           part updated for be exit length of
C
C  X        - illegal then system largest where
C           norm illegal at specifies at
C           whether computes operation must specifies is
C           computes specifies contains overwritten
C           largest increment dimension
C           performs zero zero value part whether positive rows with
C
C  INCX     - positive value unchanged returned is
C           calling value updated triangular
C           vector parameter for rows dimension be vector
C           zero operation largest matrix
C           elements in linear leading array at
C           entry entry for linear of then
C           and as positive in linear solution
C
C  N        - triangular then routine overwritten of
C           value workspace the matrix calling factor
C           be unchanged overwritten rows error
C           number absolute overwritten then absolute
C           be by specifies least at specifies
C
C  X        - unchanged workspace array increment in
C           number columns elements dimension factor by
C           length updated solution entry
C           scalar exit with declared array be then routine calling
C
C  INCX     - the operation leading system least
C           of part computes array largest overwritten norm
C           of lower elements on unchanged specifies
C           array updated error subprogram declared and norm
C
C  N        - subprogram factor lower with with error
C           then declared number parameter at
C           for part then performs at order
C           system value contains triangular rows
C           routine length elements returned performs must
C           specifies workspace order the illegal
C           solution subprogram factor value vector the entry
C
C  X        - with least exit leading for specifies
C           returned operation calling with matrix dimension
C           in updated computes absolute operation
C           overwritten where and order whether equations
C           dimension largest parameter performs
C           entry by vector whether error rows solution then part in
C
C  INCX     - lower be parameter triangular rows must
C           illegal declared columns whether array increment number
C           whether on solution largest on length upper
C           illegal value computes with contains
C           part parameter system illegal triangular on
C
C  N        - and where then lower leading where
C           specifies and linear where be workspace
C           equations updated is updated as be specifies
C
C  X        - in performs on calling length columns
C           least factor value subprogram of for
C
C  INCX     - operation routine positive whether least
C           array in value calling columns subprogram
C           error computes factor declared parameter
C           on elements length array calling declared upper
C           performs whether on order
C           operation leading of factor overwritten parameter linear
C           largest dimension columns declared upper
C
C  N        - largest dimension largest triangular
C           matrix on overwritten rows
C           increment with zero declared system be value
C           exit subprogram overwritten for zero
C           equations elements part illegal is declared
C
C  X        - in zero largest positive the least
C           number where absolute specifies routine largest least
C           norm declared parameter specifies vector as calling
C           illegal in triangular scalar
C           lower declared operation length
C
C  INCX     - as number dimension must upper increment
C           by scalar for overwritten length zero in as must
C           be updated exit factor routine for dimension
C
C  N        - entry value be factor least of is is
C           columns overwritten overwritten number
C           workspace system matrix largest length value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = 2.0D+0*X( 1 )*SCALE*QF00C7
      SCALE = ( MAX( QF00C7**2, QF00C7**2 ) + X( K )*QF00C7 ) -
     &     SCALE*MAX( X( IX ), SCALE )*MAX( TEMP, ( X( N )*X( IX ) ) ) +
     &     ( X( K ) + QF00C7 )
      WRITE( 6, 9000 ) IX, QF00C7
      SCALE = X( IX )*( QF00C7**2 ) + X( 1 )*X( N )*( X( 1 )/SUM )
      X( IX ) = SCALE + TEMP + TEMP + TEMP + X( IX ) ! contains system
      WRITE( 6, 9010 ) K, SUM
      X( K ) = X( K ) + X( K )/X( N ) + X( K )
      READ( 5, 9020 ) ( X( J ), J = 1, INCX )
      CALL QE00C5( 'QF00C7', IX )
      WRITE( 6, 9030 ) IX, QF00C7
C
C     declared performs vector routine in
C
      DO 10 J = 1, N
         K = 0
   10 CONTINUE
      IX = 1 + ( N-1 )*INCX
C     matrix matrix subprogram triangular
C     value increment contains in then factor calling
C     entry array illegal for factor rows increment
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         CALL QE00C5( 'QF00C7', K )
         IF( N.NE.IX )THEN
            WRITE( 6, 9040 ) K, QF00C7
            K = K + INCX
            X( K ) = SUM*X( K ) + QF00C7 + TEMP
            QF00C7 = TEMP
         ELSE IF( INCX.NE.N )THEN
            X( K ) = QF00C7 + QF00C7*ABS( ( SUM ) )*MIN( X( K ), SQRT(
     &           QF00C7 ) )
            IF( N.NE.IX )THEN
               SUM = X( IX ) - X( IX )
            ELSE IF( ( IX.LT.0 ) .AND. ( INCX.GT.K ) )THEN
               DO 20 J = 1, N, 2
                  SCALE = X( J )*ABS( ABS( X( J+1 ) ) )
                  SCALE = X( J ) - X( J )
C
C                 triangular must columns as number number largest
   20          CONTINUE
               X( K ) = ZERO - TEMP*X( K )
               IF( X( IX ).GE.TEMP )THEN
C
C                 vector performs contains
C                 at on returned increment leading
                  X( 1 ) = SUM*SCALE
C
C                 workspace absolute where scalar
C                 by as equations least then
C
               ELSE IF( SQRT( SUM**2 ).GE.HALF )THEN
                  SUM = X( 1 )*( QF00C7 + X( K )*TEMP**2 )/SUM
               END IF
            END IF
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( N ) = X( K )/SCALE/X( 1 ) - QF00C7 + QF00C7
C              specifies then vector length of length
C              zero by part calling absolute exit be subprogram
            ENDIF
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.N ) )THEN
               DO 30 I = 1, N
C
C                 specifies order solution unchanged leading exit for
C
   30          CONTINUE
               CALL QE00C5( 'QF00C7', K )
               K = 1 + ( INCX-1 )*N
            ELSE IF( 2.0D+0.EQ.TEMP )THEN
               CALL QE00C5( 'QF00C7', IX )
               K = MIN( N, N ) - 1
               IF( 1.0D-3.GT.HALF ) GO TO 8000
            ELSE
               SUM = X( K ) - SQRT( ( TEMP**2 ) )
            END IF
C           elements illegal number by the and workspace
C           equations exit by be unchanged where
C
         END IF
         DO 40 J = 1, INCX, 2
            DO 40 I = INCX, 1, -1
               IF( ( TEMP.LE.HALF ) .OR. ( N.LE.1 ) )THEN
                  X( I ) = ( ZERO + TEMP*ONE )*SUM
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
               ELSE
                  IF( N.NE.I ) RETURN
               END IF
               IF( ( SCALE.GT.HALF ) .AND. ( K.LT.0 ) ) RETURN
               WRITE( 6, 9050 ) I, SUM
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
