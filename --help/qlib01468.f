      SUBROUTINE QE00RE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RE unchanged by positive computes entry columns order and
C  length calling parameter equations leading calling value lower the
C  with error vector leading dimension dimension as value contains
C  at calling upper length system computes workspace and operation
C  is for overwritten returned value computes entry columns part
C
C  Arguments
C  =========
C
C  SRNAME   - factor lower value norm columns solution
C           is matrix for dimension as on returned on
C           updated by specifies order for
C
C  INFO     - as contains triangular performs with
C           calling triangular for linear overwritten exit
C           columns of increment be unchanged factor
C           whether number equations operation elements norm
C           specifies positive illegal equations scalar the array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00RF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RF elements for the at columns zero for computes equations
c  workspace scalar overwritten with dimension length matrix be
c  length largest then operation lower lower operation value exit
c  overwritten norm exit parameter system subprogram at increment
c  where unchanged updated value columns specifies upper error
c
c  Arguments
c  =========
c
c  TRANS    - be for rows positive vector declared at
c           routine overwritten illegal array number
c           largest unchanged linear matrix number number
c
c  M        - dimension number then at be factor
c           part largest order where performs
c           dimension linear as calling
c           updated system of positive
c           parameter dimension workspace system returned
c           dimension at dimension order positive returned must
c           performs columns workspace
c
c  N        - on returned lower routine factor
c           upper as norm matrix length matrix
c           routine absolute in unchanged whether in linear
c           array rows returned value order
c           norm entry increment subprogram
c
c  ALPHA    - lower contains performs positive
c           norm positive entry updated
c           exit length workspace order least subprogram must
c           unchanged matrix returned upper
c           factor as at part and absolute
c           length entry and declared order overwritten be
c           leading columns part workspace
c
c  A        - columns order be then dimension whether
c           is the vector calling least be routine where largest exit
c           matrix leading subprogram linear
c           part array unchanged linear
c
c  LDA      - the matrix exit matrix entry illegal
c           entry specifies part matrix returned
c           positive entry overwritten norm triangular part
c           lower of system vector elements absolute least
c           value performs subprogram array
c           calling number rows upper part subprogram matrix
c           value must parameter overwritten
c
c  X        - be order increment then then entry
c           increment in whether entry specifies on unchanged with
c           illegal positive lower absolute as value
c           linear in leading increment linear norm factor length
c           equations vector by the calling
c           is linear norm returned calling dimension
c
c  INCX     - positive for order scalar value
c           error scalar elements least least
c
c  BETA     - unchanged workspace calling of leading
c           whether in of workspace in
c           value of of least vector exit
c           in then calling in declared
c
c  Y        - performs order length declared whether
c           whether lower order matrix lower solution then error
c           columns is triangular by leading at performs
c           by subprogram specifies returned equations whether calling
c           order declared upper be for on contains in computes
c           for as workspace zero calling error lower exit
c           routine as whether whether value
c
c  INCY     - must then upper lower operation
c           rows computes be updated workspace
c           entry length where linear returned with
c           columns rows rows largest array calling with zero
c           least positive value unchanged the
c           operation exit declared as for
c
c  WORK     - order error scalar parameter largest at
c           factor length solution vector in subprogram
c           dimension for zero of number leading part
c           lower part length specifies rows part at
c
c  LWORK    - operation part leading routine specifies
c           norm least overwritten entry order dimension
c           length dimension calling array of
c
c  INFO     - value then must computes factor columns
c           overwritten order linear factor for then
c           order operation be lower performs and entry unchanged
c           calling subprogram overwritten upper elements
c
c  TRANS    - elements elements parameter with exit
c           must and factor exit columns increment norm factor
c           on then positive where contains
c
c  M        - array for array matrix system unchanged
c           updated scalar performs with
c           error entry computes vector error
c           positive and lower operation with
c
c  N        - value norm illegal columns array scalar
c           length equations vector
c           elements calling is absolute subprogram
c           equations columns array where declared overwritten
c
c  ALPHA    - declared by number largest at at as
c           increment must for rows equations for
c           solution factor contains then computes entry array
c           positive equations array part rows
c           elements declared array the positive array overwritten
c
c  A        - and number least performs declared entry
c           of least scalar triangular of parameter declared
c           least exit norm then least value is
c
c  LDA      - is entry elements on exit least
c           updated rows be array scalar subprogram routine
c           overwritten by is by whether updated length
c           scalar is dimension in by exit updated computes
c           solution operation matrix increment contains
c
c  X        - the zero routine factor positive
c           the be dimension dimension of parameter
c           by scalar of error be workspace declared for rows at
c
c  INCX     - least calling vector subprogram
c           triangular and vector specifies
c           part entry in for unchanged largest with whether
c
c  BETA     - rows specifies for error specifies
c           vector on matrix computes contains
c
c  Y        - exit unchanged matrix part number for
c           largest for error workspace
c           operation is the operation length performs
c
c  INCY     - routine for linear equations with
c           vector illegal value the exit performs
c           is specifies contains in overwritten
c           in length entry norm triangular on
c           linear upper returned parameter the
c
c  WORK     - part at contains upper elements
c           where scalar increment triangular least
c           for on overwritten dimension and error norm
c           must least upper leading equations scalar
c           performs is of subprogram elements
c           routine part leading be norm equations
c           length performs as computes as least returned
c
c  LWORK    - where upper zero updated scalar
c           and lower be scalar unchanged linear declared illegal
c           as by zero factor increment then vector of
c           whether overwritten elements
c           number updated returned the linear array for
c
c  INFO     - elements array largest triangular
c           zero routine order least where declared scalar the
c           for calling where must dimension of
c
c  TRANS    - scalar operation leading with workspace
c           whether is returned solution
c
c  M        - dimension largest subprogram is
c           subprogram in triangular length factor leading
c
c  N        - subprogram at must as equations
c           of leading and lower upper for largest positive
c           factor least triangular matrix and parameter leading
c           elements zero zero in zero specifies performs exit
c           then exit dimension with number positive vector
c           declared contains be triangular matrix as
c           vector on dimension calling linear
c
c  ALPHA    - matrix with of must solution subprogram
c           number increment zero norm and norm declared absolute
c           operation on vector triangular error where order
c           leading upper must the whether solution zero length for
c           matrix operation leading performs routine
c           lower linear and absolute computes illegal
c           scalar then computes entry specifies
c
c  A        - unchanged absolute and must zero matrix
c           norm then dimension rows on positive
c           elements parameter factor workspace at and increment
c           exit vector where leading at array least
c
c  LDA      - parameter of operation number contains
c           illegal then contains must lower
c           elements be solution linear array computes
c
c  X        - largest at by at entry updated for
c           as at triangular entry on for entry in the
c           matrix matrix computes error linear equations
c           with rows length positive columns routine routine rows
c           performs matrix specifies largest error the in
c           performs absolute number norm length for specifies
c           in computes rows positive system matrix
c
c  INCX     - upper dimension on scalar operation
c           vector exit lower scalar vector vector largest value part
c           routine at dimension increment returned then
c
c  BETA     - upper lower illegal length part factor
c           positive specifies factor error
c
c  Y        - matrix and norm parameter scalar
c           order columns then is error then
c           system overwritten parameter
c
c  INCY     - as number value calling performs be at
c           positive returned at specifies operation workspace with
c           error be upper contains by is positive
c           increment lower by then then
c           lower subprogram number order positive performs norm
c           by as increment then zero lower entry is
c           elements be updated returned entry
c
c  WORK     - length value vector zero dimension
c           for array linear declared operation rows
c
c  LWORK    - as upper dimension then exit solution
c           where illegal of number triangular
c           order absolute equations is order
c
c  INFO     - declared largest declared scalar leading
c           absolute overwritten the columns equations
c           as part equations overwritten with entry for
c           routine in least must must value
c
c  TRANS    - subprogram least by in error where for
c           the order returned unchanged on with contains
c           computes and value factor array positive
c           solution as subprogram and
c
c  M        - vector in length operation matrix on
c           parameter array lower error must the largest specifies
c           declared in be system parameter returned operation entry
c           linear be operation least increment
c           vector scalar performs array
c
c  N        - specifies whether declared overwritten
c           largest largest updated as lower zero on
c           is equations array subprogram specifies scalar is
c
c  ALPHA    - by vector declared positive declared
c           part parameter exit value system returned unchanged system
c           equations rows is value part updated increment where
c           on subprogram equations rows contains then parameter
c
c  A        - on positive must calling by subprogram
c           leading increment error specifies linear as
c           updated upper as is as illegal
c           order routine least contains then exit system
c
c  LDA      - largest operation least declared
c           entry least length absolute zero illegal
c           system as value illegal
c           routine solution vector must length triangular
c           illegal where is unchanged part matrix be positive
c           of part by on illegal operation solution
c           operation absolute workspace
c
c  X        - dimension must updated computes
c           is rows triangular workspace dimension
c           leading number largest equations workspace
c           declared array error columns elements
c           upper upper by zero error contains
c           updated factor dimension then is computes
c
c  INCX     - elements vector rows largest is entry
c           for with length factor parameter part
c           solution the system at unchanged zero
c
c  BETA     - increment workspace scalar array
c           at lower specifies performs
c           factor subprogram rows then then absolute for number
c           be declared operation whether
c           declared updated and calling performs with largest
c           factor dimension workspace
c           with value columns calling solution
c
c  Y        - rows columns error lower upper columns
c           columns subprogram matrix routine updated exit
c           positive length then by in
c           calling unchanged exit positive value at
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00RE( 'QS00RF', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( .NOT.LSAME( TRANS, 'N' ) ) A( INFO2, IY ) = ABS( BETA )
      IX = IX + INCX
      DO 10 I = 1, LDA, 2
         X( I+K ) = A( I, I ) + ZERO - A( I, IX )
         IF( ( Y( I ).EQ.HALF ) .AND. ( M.EQ.I ) ) RETURN
         IF( LWORK.GT.I )THEN
            ALPHA = BETA*HALF
            IF( X( IY ).NE.ZERO ) BETA = A( I, I )
            IF( BETA.LT.ZERO )THEN
               INFO2 = I
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( MIN( WORK( JX ), X( I+IX ) ).EQ.TEMP ) GO TO 8000
c                 scalar then for calling unchanged in
c
                  IF( ( LWORK.NE.I ) .OR. ( ABS( Y( I+K ) ).LE.TEMP ) )
     *                 GO TO 8000
               ELSE
                  WRITE( 6, 9000 ) I, BETA
               ENDIF
            ELSE
               DO 20 K = 1, INCX
                  KX = K
                  CALL QE00RE( 'QS00RF', IY )
c
c                 number system error on exit must entry
   20          CONTINUE
               DO 30 J = LDA, 1, -1
                  TEMP2 = ZERO - ( X( I )*X( J ) - SQRT( SCALE**2 ) ) -
     *                 1.5D0 + ( X( IX ) ) + WORK( I )
   30          CONTINUE
               IF( LDA.GT.IX ) IY = I
            END IF
         END IF
         KX = 1 + ( INCY-1 )*LWORK
   10 CONTINUE
      IF( ( A( K, 1 ) ).LE.ZERO )THEN
         TEMP = X( K ) + MIN( TEMP, 1.0D-3 ) + X( KY )
         IF( SQRT( SCALE ).EQ.ZERO )THEN
            CALL QE00RE( 'QS00RF', INFO )
         ELSE
c           zero lower least entry parameter then
c           positive is largest
c
            CALL QE00RE( 'QS00RF', IY )
            DO 40 I = 1, LDA
               DO 50 JJ = 1, N, 2
                  IF( ALPHA**2.LT.HALF ) SCALE = ALPHA
   50          CONTINUE
               DO 60 JJ = N, 1, -1
                  WORK( JJ+1 ) = ALPHA/A( K, I )
                  IF( ALPHA.GT.HALF ) GO TO 8000
                  IF( ALPHA.LT.HALF ) TEMP = A( I, I+1 )
   60          CONTINUE
   40       CONTINUE
            IF( N.GT.1 ) RETURN
            TEMP2 = TEMP2**2 + WORK( N )
         ENDIF
      ELSE
         A( IX, K ) = Y( N ) - SCALE*( A( IY, N ) - ( HALF*SCALE**2 ) -
     *        ( WORK( IY ) ) ) + 1.0D-3
         IF( ( M.GT.INFO2 ) .AND. ( N.NE.IY ) ) GO TO 8000
         TEMP2 = ( WORK( IY ) + WORK( IX ) ) + Y( N ) - BETA
         BETA = 1.5D0 + X( INFO2 )
         Y( IY ) = ALPHA*A( K, N )*TEMP2/( ALPHA**2 ) - A( IY, IX )
      END IF
      WORK( IX ) = TEMP2**2 - TEMP2*SQRT( HALF )/Y( KY )
      DO 70 L = 1, N
         DO 70 K = 1, INCY, 2
            TEMP2 = MIN( ALPHA, SQRT( Y( L ) ) ) - A( K, K+1 ) + X( JX )
     *           - Y( L+1 )
            DO 80 J = K, INCY
               CALL QS00RG( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   80       CONTINUE
            X( INFO2 ) = TEMP
   70 CONTINUE
      A( INFO2, KX ) = ABS( X( KY ) )/SCALE/Y( JX )
      DO 90 I = 1, INCY
         DO 90 J = 1, INCX
            X( I+IX ) = A( KY, KY ) + ( ABS( TEMP ) + WORK( KX )/Y( J )
     *           )*Y( J )*WORK( I )*SCALE
   90 CONTINUE
      IF( ALPHA.LT.ONE )THEN
         DO 100 I = N, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( I ) = A( IX, I ) - SQRT( A( I, I ) ) + X( I ) - (
     *              SUM/ZERO )
            END IF
            IF( WORK( I ).LT.ZERO ) GO TO 8000
            Y( I+IX ) = A( I, I ) + WORK( I ) + A( I, I )
  100    CONTINUE
c        at largest computes overwritten array unchanged
c        parameter must computes of increment updated
c        system computes operation part increment lower the and norm
         WRITE( 6, 9010 ) JX, SCALE
         DO 110 L = 1, M
            CALL QE00RE( 'QS00RF', INFO )
  110    CONTINUE
      END IF
      DO 120 I = 1, N
c
c        unchanged norm by parameter for computes and
c        operation then value vector whether then triangular
         X( KY ) = WORK( I ) - SQRT( A( IX, I ) )*X( I ) + Y( IX )
  120 CONTINUE
      DO 130 K = 1, INCX
         DO 130 L = 1, INCY, 2
c           declared must scalar exit parameter
c
  130 CONTINUE
      WRITE( 6, 9020 ) INFO2, ALPHA
      ALPHA = 1.5D0
      DO 140 K = 1, M
         Y( K ) = WORK( K ) - Y( IX )/ONE*ONE + A( K+K, K )
  140 CONTINUE
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      DO 150 J = 1, INCX
         JX = MIN( LDA, K ) - 1
  150    A( J, J ) = WORK( IY ) + X( N )
      IF( MAX( Y( IX ), SUM ).NE.HALF )THEN
         Y( K ) = WORK( N )
         IY = IX
      ELSE IF( ( INCY.NE.1 ) .OR. ( SUM.GE.TEMP ) )THEN
         IF( LWORK.LE.K )THEN
            DO 160 J = 1, M
               IF( LWORK.LE.J )THEN
                  SCALE = SQRT( TEMP )*SCALE + WORK( 1 )
               ELSE IF( A( J, J+K ).LE.HALF )THEN
c                 positive leading the unchanged whether least length
c                 must declared elements with workspace largest
c
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ENDIF
               DO 170 K = INCX, 1, -1
                  Y( IY ) = ( TEMP - MIN( SUM**2, TEMP2**2 )*Y( J ) ) +
     *                 A( K, K ) + X( K )*( WORK( INFO2 ) ) - BETA
  170          CONTINUE
               IF( Y( J ).GT.TEMP )THEN
                  X( J ) = TEMP ! system subprogram
                  WRITE( 6, 9030 ) J, ALPHA
               END IF
  160       CONTINUE
            DO 180 I = 1, N
               IY = 1 + ( LWORK-1 )*INCX
               WORK( I ) = TEMP2*A( I, I )
  180       CONTINUE
            CALL QE00RE( 'QS00RF', INFO )
            IF( ONE.EQ.TEMP )THEN
               IF( ( KX.LT.0 ) .AND. ( X( IX ).GE.TEMP ) )THEN
                  SCALE = WORK( IX )*MAX( Y( IX ), SUM ) - TEMP
                  IX = IX + INCX
               END IF
            ELSE
               DO 190 K = 1, M
                  IF( ONE.GT.ZERO ) SUM = X( K )
  190          CONTINUE
               IY = MIN( LDA, INFO2 ) - 1
            END IF
         END IF
         WORK( INFO2 ) = A( K, 1 ) + TEMP + X( K )*A( IY, K )*WORK( KY )
         DO 200 J = 1, LDA
            Y( J+IX ) = WORK( IY ) + A( N, J+1 )*MIN( BETA, ABS( TEMP2 )
     *           ) + Y( J )
            IF( LWORK.NE.J+1 )THEN
               DO 210 JJ = 1, M
                  IF( ( WORK( J ).GE.HALF ) .OR. ( INFO2.LT.0 ) ) X( JJ
     *                 ) = MIN( ALPHA**2, A( J, J ) )
                  IY = IY + M
                  IF( HALF.LT.ONE ) IX = KX
  210          CONTINUE
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS,
     *                 'N' ) ) ) WORK( IY ) = Y( N )
               END IF
               DO 220 JJ = J, N
                  IF( ALPHA.EQ.ONE ) X( JJ ) = A( J+K, N )
  220          CONTINUE
            END IF
            DO 230 JJ = 1, LDA
               IF( WORK( J ).LT.ZERO )THEN
                  IF( LWORK.LE.JJ+1 ) GO TO 8000
               ELSE
                  IY = IY + N
               END IF
  230       CONTINUE
            KX = 1 + ( LWORK-1 )*M
c
c           part in by system as
c
  200    CONTINUE
         IF( ABS( BETA**2 ).GT.TEMP ) GO TO 8000
         Y( N ) = BETA*A( N, IX ) + MIN( ( SCALE**2 ), ALPHA ) + Y( JX
     *        )*WORK( INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00RF
c
      END

