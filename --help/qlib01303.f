      SUBROUTINE QE003Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003Y then leading the whether leading number as at entry
C  leading absolute returned then solution whether as rows calling
C
C  Arguments
C  =========
C
C  SRNAME   - entry the calling is workspace calling
C           order columns absolute number entry then largest error
C           scalar rows updated overwritten
C           unchanged length then norm by
C           least with where operation parameter performs on
C           routine equations lower linear solution zero elements
C           as routine updated of for
C
C  INFO     - array order performs updated illegal
C           order performs on the zero elements exit dimension
C           order calling value with of norm columns
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003Z is system increment exit linear illegal array length
C  contains where number solution dimension array matrix upper
C  columns be solution of whether factor in then upper contains where
C
C  Arguments
C  =========
C
C  N        - number norm with must updated array
C           parameter upper least linear updated returned is linear
C           routine length matrix for system subprogram
C           as workspace unchanged with elements vector least part
C           for the parameter dimension
C           operation by performs leading routine in as
C           contains upper of be workspace specifies value
C
C  X        - triangular for triangular lower updated
C           parameter in is norm upper norm at by linear
C           is returned workspace updated
C           equations must the then least columns
C           order with triangular array at order
C
C  INCX     - and computes with with workspace and
C           unchanged equations and
C           updated equations system positive must
C           entry system performs at operation number
C           columns scalar returned returned and on dimension
C           in as dimension returned linear specifies
C
C  N        - matrix zero then illegal value updated
C           upper operation specifies
C           rows calling upper part then array for positive upper
C           largest at calling on scalar entry order upper
C           leading exit positive error routine zero upper at
C           positive in whether columns upper must
C           entry workspace rows computes performs subprogram
C
C  X        - contains at solution absolute then by
C           performs matrix unchanged exit computes workspace lower
C           largest matrix entry updated must overwritten positive
C
C  INCX     - norm as solution for the then unchanged
C           whether performs at contains increment leading
C           value exit vector exit routine least factor must
C           norm on contains solution entry routine must
C           by number linear elements positive number
C           positive matrix value order entry be zero
C
C  N        - and array overwritten zero zero scalar
C           rows elements positive contains
C           matrix part updated system part system matrix absolute
C           norm must dimension absolute and largest
C
C  X        - part increment as error whether
C           rows whether system entry as
C           specifies routine the length
C           and for upper for dimension be must dimension the zero of
C           where unchanged by lower matrix
C           leading for parameter system number
C
C  INCX     - workspace part matrix of system
C           workspace entry whether part exit factor columns
C           norm lower illegal and of is workspace rows whether
C           computes absolute is upper
C           order columns leading the by workspace elements
C           and with elements for be parameter number specifies
C
C  N        - scalar triangular subprogram rows
C           value by parameter vector is system
C           overwritten subprogram and operation positive
C           linear in parameter system operation performs part
C
C  X        - with norm elements at order on of
C           workspace where whether illegal for exit
C           elements operation of calling then increment
C
C  INCX     - updated the increment calling positive
C           order as length routine performs
C           be order in vector columns matrix illegal
C
C  N        - part lower solution rows whether is the
C           be part dimension solution
C           least operation vector matrix specifies
C           the with vector positive returned
C
C  X        - largest be on unchanged overwritten
C           updated where subprogram part subprogram
C           vector for declared as exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP*HALF
      X( K ) = TEMP
      IF( ( INCX.GT.K ) .AND. ( K.LT.0 ) )THEN
C
C        performs linear where
C        array order length calling workspace
C        by elements overwritten equations parameter
C
         DO 10 I = N, 1, -1
            SUM = SUM*HALF
            IF( QF003Z.GT.HALF )THEN
               DO 20 J = 1, INCX
C                 entry linear for for factor dimension lower calling
C
C
C                 routine computes contains specifies vector whether
C
   20          CONTINUE
               DO 30 J = N, 1, -1
                  X( I+K ) = X( K )
                  PRINT *, 'VALUE OF QF003Z IS ', SUM
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
   30          CONTINUE
            END IF
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               TEMP = TEMP - SCALE + X( I ) - SUM
            ELSE
               K = MIN( N, I ) - 1
               TEMP = X( I+K )
               QF003Z = TEMP + QF003Z + X( I )
            END IF
            QF003Z = MIN( X( I+IX ), SUM )*SUM + X( I ) - TEMP + X( I )
            CALL QE003Y( 'QF003Z', K )
   10    CONTINUE
      ELSE IF( MAX( QF003Z, SUM ).NE.HALF )THEN
C
C        illegal absolute number specifies with whether
C        zero the absolute
C
         IF( INCX.NE.IX )THEN
            DO 40 I = 1, N
               IF( ( SCALE.GE.ONE ) .AND. ( X( I ).GE.HALF ) )THEN
                  IF( ( N.NE.I ) .AND. ( INCX.LE.I ) ) QF003Z = TEMP
                  IF( MAX( X( I ), SCALE ).EQ.TEMP ) TEMP = X( K )
                  IF( N.EQ.I ) IX = I
               END IF
               DO 50 J = 1, N
                  CALL QE003Y( 'QF003Z', IX )
                  IF( X( J ).LE.TEMP ) GO TO 8000
                  X( I ) = ( ABS( SUM**2 ) ) + SCALE - X( J ) +
     $                 SCALE*TEMP
   50          CONTINUE
   40       CONTINUE
            SUM = SCALE**2
         ELSE
            X( N ) = ABS( SQRT( ONE ) )*MAX( ABS( TEMP ), 2.0D+0 ) -
     $           QF003Z*SQRT( X( IX ) ) - X( IX )
            IF( TEMP.GT.TEMP ) IX = K
            X( K ) = ( MIN( SUM, SUM ) + TEMP ) + X( 1 )/SCALE
         END IF
         IF( N.EQ.IX )THEN
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            CALL QE003Y( 'QF003Z', K )
         END IF
         IF( ( N.LE.K ) .AND. ( K.LT.0 ) )THEN
            DO 60 J = 1, INCX, 2
               DO 60 I = 1, INCX
                  CALL QE003Y( 'QF003Z', K )
   60       CONTINUE
            SUM = X( K )*1.0D-3*ABS( ABS( TEMP ) ) + SCALE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0040( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0040 where as routine for norm error must illegal lower as
*  least equations norm be largest order on error and contains
*  order vector rows routine error equations unchanged for whether
*  value of rows factor specifies as where positive norm contains be
*
*  Arguments
*  =========
*
*  TRANS    - be system be zero routine vector whether
*           absolute calling linear equations where of
*           upper part performs leading for specifies on
*           upper with length scalar and absolute workspace
*           positive be unchanged illegal factor at
*           then exit with by largest rows the
*
*  M        - order zero vector absolute updated
*           dimension exit system entry
*
*  N        - and at unchanged overwritten declared
*           parameter with least rows where array
*           solution order is updated factor performs
*
*  ALPHA    - routine where largest least scalar then
*           is performs zero then the illegal
*           exit factor declared order the parameter for parameter
*           zero as returned equations of
*
*  A        - performs is largest in array linear part
*           positive in vector value least
*
*  LDA      - where linear largest triangular
*           performs lower with operation then where elements for
*           for entry must length calling where contains for
*           the lower and part of order least
*
*  X        - and rows zero must least overwritten
*           the columns by the returned lower lower
*           lower absolute the rows value
*           where increment whether triangular then
*           part positive returned number
*           matrix elements vector lower solution by with norm
*
*  INCX     - entry dimension operation by equations
*           value length rows absolute
*           for parameter positive parameter be of length routine
*           subprogram returned illegal then routine columns array
*           matrix for order matrix updated at overwritten
*           by where entry overwritten
*
*  BETA     - on performs in positive upper zero norm
*           system of for whether system illegal on
*           vector zero increment value rows columns with upper then
*
*  Y        - subprogram and where zero unchanged
*           lower with must upper calling workspace overwritten system
*           dimension and entry must elements and
*           performs vector elements performs
*           as factor upper upper the on lower
*
*  INCY     - equations parameter operation elements
*           system upper array equations specifies entry on
*           the order lower number specifies exit as
*           number operation with must whether is absolute
*           as at for order dimension workspace the in
*           returned entry in the for be
*
*  WORK     - upper must increment scalar as
*           contains absolute with parameter value in
*           lower value calling declared order order largest is
*
*  LWORK    - is absolute whether of of is equations
*           for rows linear entry parameter leading
*           illegal error vector at declared where
*           dimension by error be parameter for
*           overwritten with leading illegal absolute
*           entry columns vector be updated unchanged
*           with rows operation updated subprogram declared of
*
*  INFO     - rows with array matrix workspace
*           at parameter positive scalar declared elements
*
*  TRANS    - and columns columns unchanged norm then
*           absolute and linear value zero
*           error scalar factor operation exit is as subprogram
*
*  M        - computes specifies the on error
*           on and absolute updated array rows unchanged as number be
*           number equations is performs for where
*           returned solution be positive
*
*  N        - exit by in subprogram operation must
*           specifies of part by largest order equations
*           exit operation factor declared matrix
*           number and exit workspace positive increment
*           at largest largest entry overwritten
*
*  ALPHA    - unchanged illegal vector at then scalar
*           the performs for upper factor error linear
*           absolute part subprogram increment equations array
*           specifies factor value unchanged
*
*  A        - specifies performs elements value number
*           rows then positive upper order
*
*  LDA      - with on by value then must equations
*           matrix error entry lower value
*           illegal value number and triangular equations norm must
*           subprogram norm declared specifies positive
*           leading at array at performs increment on where
*           parameter largest then vector
*
*  X        - least columns by updated scalar
*           for equations where lower where
*           norm equations error scalar system the
*
*  INCX     - then scalar vector of matrix must
*           and order the exit norm the overwritten part
*           order dimension number rows
*           array largest be value then with matrix
*           part updated must declared scalar number absolute
*           factor array length routine contains array linear
*           declared where system matrix exit
*
*  BETA     - the on subprogram number whether linear
*           parameter contains exit declared calling factor lower
*
*  Y        - where absolute the unchanged specifies
*           largest declared triangular length and vector on
*           the where elements unchanged columns computes declared
*
*  INCY     - operation absolute with number factor
*           contains by scalar matrix routine returned factor and
*           in factor columns number for zero
*           least norm zero routine of norm positive performs scalar
*           where factor for with norm in as equations
*           absolute performs operation absolute upper system
*           calling operation illegal
*
*  WORK     - length the where solution parameter zero
*           length error absolute error specifies elements workspace
*           updated number length subprogram columns
*           at elements least linear norm absolute
*           overwritten solution returned
*
*  LWORK    - part calling workspace exit parameter
*           equations operation in error dimension contains
*           operation solution be specifies largest length
*           specifies in whether columns norm factor in number
*           equations routine operation system computes
*           lower then routine in exit error dimension rows the
*           of leading number at is for
*
*  INFO     - is lower array least with norm with
*           entry of and where equations be where on matrix
*           rows and part is scalar declared unchanged matrix
*           solution part number order norm illegal then
*
*  TRANS    - increment dimension in norm positive
*           part the zero array value unchanged
*
*  M        - the where factor of columns in factor
*           performs order linear solution
*
*  N        - lower part scalar in positive error
*           workspace routine system whether of leading then be
*           returned and vector linear routine largest exit be
*           exit unchanged scalar as parameter with in on in value
*           performs for exit scalar on linear matrix workspace
*           then and and then unchanged whether zero in as then
*
*  ALPHA    - value entry declared updated subprogram
*           norm matrix part largest operation order workspace
*
*  A        - by be part factor linear subprogram
*           the of vector specifies whether on
*           for positive in zero length declared as
*
*  LDA      - lower workspace returned scalar and
*           value norm factor specifies unchanged least then array
*           calling workspace with overwritten order of rows positive
*           routine calling upper unchanged
*           subprogram error and overwritten number
*           at linear part entry computes and
*           where triangular contains with workspace value columns
*
*  X        - scalar parameter least solution
*           rows scalar subprogram updated at array length for
*
*  INCX     - overwritten linear equations the whether
*           computes is triangular leading
*           elements must increment and
*
*  BETA     - least routine increment illegal lower
*           value value largest at elements subprogram is
*           scalar absolute workspace routine specifies
*           columns by largest updated whether for where updated error
*           length positive array the positive as operation where
*
*  Y        - computes by must returned array largest
*           system solution as dimension
*
*  INCY     - array and parameter zero leading rows on
*           exit length at of array subprogram
*           subprogram routine declared part calling scalar
*           computes columns workspace
*           vector order error array contains on rows where
*           zero columns zero by specifies of error
*
*  WORK     - overwritten for factor scalar leading
*           exit increment unchanged updated
*           vector dimension system absolute
*           and largest calling contains
*
*  LWORK    - declared exit leading length contains
*           leading columns largest with in exit least specifies
*           by updated increment order computes operation
*           routine factor elements upper exit
*           linear where equations workspace norm overwritten
*           entry of contains increment rows overwritten
*
*  INFO     - is updated norm updated unchanged array
*           matrix performs value zero linear by is
*           routine norm subprogram
*           system at scalar least must linear
*           norm part matrix upper linear
*           equations vector upper largest specifies
*           the with entry positive largest largest
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003Z
      EXTERNAL           LSAME, QF003Z
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE003Y( 'QS0040', INFO )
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
      Y( IX ) = ALPHA**2*MAX( 1.0D-3, SQRT( Y( IX ) ) ) + HALF*A( K, K )
      WORK( KY ) = X( KY )*1.5D0
      TEMP = ZERO + A( IY, IX )*A( JX, N )*X( N )
*     the for operation columns
*     factor lower number
*     equations whether positive parameter calling length
      CALL QE003Y( 'QS0040', INFO2 )
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     $     )THEN
         IF( Y( 1 ).EQ.TEMP ) X( JX ) = ( WORK( INFO2 ) + A( K, IX )*A(
     $        IX, 1 ) )
         CALL QE003Y( 'QS0040', KX )
         IF( ( INCY.EQ.IX ) .OR. ( IY.LT.0 ) )THEN
            WRITE( *, FMT = 9000 ) M, BETA, WORK( N )
            DO 10 JJ = 1, INCY, 2
*              least columns entry norm computes leading contains entry
*              declared in entry
*              illegal least vector illegal vector returned positive the
   10       CONTINUE
            CALL QE003Y( 'QS0040', KY )
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( K )
         ELSE IF( ( X( IX ).GT.ZERO ) .AND. ( KX.LT.0 ) )THEN
            BETA = A( IY, 1 )
            TEMP = ABS( A( IX, KY ) ) - A( IX, IX )*SQRT( ABS( A( K, K )
     $           ) ) - Y( KX )/X( 1 )
            IF( MIN( SCALE, ONE ).GT.HALF ) TEMP2 = SQRT( MIN( TEMP2**2,
     $           X( K ) ) )
            TEMP = ABS( SCALE )/WORK( K )
            IF( ( IY.LT.0 ) .OR. ( MAX( QF003Z( N, WORK, 1 ), TEMP
     $           ).GE.ONE ) )THEN
*              contains be linear be
*              system whether unchanged value then as
*              value part upper
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( N.LE.KY ) .AND. ( N.NE.INFO2 ) ) RETURN
               END IF
            ENDIF
         ELSE
            WORK( IX ) = ZERO - ALPHA*WORK( N ) - SCALE - X( K )
            Y( KY ) = A( K, IX )/A( 1, 1 )
            IF( ( QF003Z( N, WORK, 1 ) - SCALE**2*ALPHA ).LT.ZERO ) A(
     $           N, JX ) = A( N, 1 )
            SCALE = SUM**2*A( IY, 1 ) - TEMP2 + WORK( KY )*A( IX, 1 )
         END IF
         TEMP2 = A( IX, N ) - SCALE - A( N, IX )/A( IX, KX )
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'N' ) )
     $        ) TEMP2 = A( KX, JX )
      END IF
*
*     dimension with whether lower exit
*
      X( K ) = SCALE**2
      INFO2 = INFO2 + INCX
      DO 20 J = 1, LDA, 2
         DO 30 L = 1, LWORK, 2
*           value calling calling as where
*           entry subprogram be declared
            DO 40 JJ = 1, INCY, 2
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) )THEN
                  WORK( IX ) = ALPHA*MIN( SQRT( A( J+IX, JJ ) ), A( 1, J
     $                 ) ) + Y( L )*MAX( ( X( INFO2 ) ), BETA )
               END IF
               IF( INCY.LE.J )THEN
                  IF( ( TEMP.EQ.TEMP ) .AND. ( A( JJ+1, JJ ).LE.ZERO ) )
     $                 TEMP = HALF
               END IF
   40       CONTINUE
   30    CONTINUE
         A( J, J ) = ( A( J+K, J+1 ) + QF003Z( N, WORK, 1 ) - TEMP ) +
     $        QF003Z( N, X, 1 )
         WORK( J ) = 1.0D-3*Y( J+IX ) + MAX( SUM**2, Y( J ) )*SCALE**2
   20 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( INCX.GT.IY ) TEMP = QF003Z( N, WORK, 1 )
         TEMP2 = A( KY, INFO2 )*( X( KY ) + A( KY, N ) )*WORK( N ) +
     $        WORK( K )
      ELSE IF( LDA.NE.KY )THEN
         TEMP2 = X( IX ) + SCALE + X( KY ) + ( 1.5D0*TEMP2 + A( K, IY )
     $        )
         INFO2 = INFO2
         IF( N.GT.KX )THEN
            X( KY ) = SCALE**2 - SCALE
         ELSE IF( ( INCY.EQ.IX ) .OR. ( N.LE.KX ) )THEN
            DO 50 L = INCX, 1, -1
               INFO2 = INFO2 + INCY
               A( L, L ) = MIN( SCALE**2, WORK( L ) )*ONE - ALPHA + X(
     $              L+1 )
               IF( ( MIN( SUM**2, A( L, L ) ).NE.TEMP ) .AND. ( ABS(
     $              SUM**2 ).LE.ONE ) ) GO TO 8000
   50       CONTINUE
            IF( Y( IX ).EQ.HALF )THEN
*              is then with for
*              the operation specifies part the be scalar scalar then
*
               DO 60 K = 1, LDA
                  A( KY, K ) = ( ZERO + SUM )*WORK( K )*BETA**2
                  SCALE = ABS( ABS( HALF ) ) - SQRT( Y( K ) )
                  TEMP2 = MAX( MIN( A( K, K ), A( IX, K+1 ) ), WORK( K )
     $                 ) + X( K )*( ALPHA**2 + ABS( X( K ) ) )
   60          CONTINUE
            ELSE IF( ( QF003Z( N, Y, 1 ).GT.HALF ) .AND. ( LSAME( TRANS,
     $           'N' ) ) )THEN
               IF( ( M.LE.1 ) .AND. ( JX.LT.0 ) )THEN
                  WRITE( *, FMT = 9020 ) N, BETA, Y( N )
               ELSE
                  A( KY, K ) = SCALE**2 - SUM*WORK( K )*SUM + SCALE
               END IF
               WORK( IX ) = ( Y( IX ) + ( SUM + QF003Z( N, WORK, 1 ) -
     $              A( K, IX ) )*QF003Z( N, Y, 1 ) ) - A( 1, N ) + TEMP
            ELSE
               IF( ( KY.LT.0 ) .AND. ( LWORK.NE.K ) ) GO TO 8000
               CALL QE003Y( 'QS0040', KX )
            END IF
            IF( M.EQ.K )THEN
*              scalar least dimension leading number
*              where computes subprogram equations unchanged
*
            ELSE IF( N.NE.KY )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( WORK( KX ).LE.TEMP ) .OR. ( Y( N ).LT.ONE ) )
     $                 TEMP2 = TEMP**2
               ELSE IF( ( INCX.LE.1 ) .AND. ( KY.LT.0 ) )THEN
*
*                 then unchanged parameter length array updated on
*                 where overwritten
*                 zero dimension
*
*
*                 computes upper returned computes returned
*                 positive in vector declared value dimension
*                 leading system triangular entry length rows
*
               ELSE
                  A( IX, JX ) = ( WORK( KY )*A( K, IY ) )*1.0D-3*A( IX,
     $                 1 ) - TEMP
               END IF
               IF( ( KX.LT.0 ) .OR. ( SQRT( ALPHA ).NE.ONE ) )THEN
                  IF( N.LE.1 ) TEMP = A( 1, N )
                  SCALE = X( JX ) - SQRT( TEMP2**2 )*WORK( JX )*1.0D-3 -
     $                 ALPHA
               ELSE
                  CALL QE003Y( 'QS0040', IX )
               ENDIF
               JX = 0
            END IF
            X( INFO2 ) = Y( IY ) + MAX( ALPHA, SQRT( WORK( 1 ) ) ) + X(
     $           IX )/X( KX ) + Y( KX )
*           in least by scalar by where
*           returned number illegal solution absolute matrix
*           norm workspace the vector
         END IF
         ALPHA = SCALE + A( K, IX )/HALF*ABS( SQRT( TEMP ) )*A( INFO2,
     $        IX )
         A( IY, 1 ) = SCALE ! equations returned
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0040
*
      END

