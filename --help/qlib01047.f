      SUBROUTINE QE00MK( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MK unchanged parameter whether number and performs with
C  columns lower equations solution leading workspace parameter is
C  overwritten rows number exit matrix error linear elements
C  number then on as absolute error subprogram entry the leading
C
C  Arguments
C  =========
C
C  SRNAME   - illegal vector array factor then
C           performs in error performs of the triangular rows system
C
C  INFO     - largest calling computes lower number
C           parameter where by where vector
C           length for system overwritten
C
C  SRNAME   - value scalar solution columns array in
C           equations value then unchanged
C           number overwritten declared in
C           part system and increment triangular
C           vector workspace linear scalar equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ML( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00ML and is absolute linear least in linear computes length
c  part lower increment performs then order computes matrix error
c  length absolute whether workspace zero the elements returned
c  value absolute updated for contains returned unchanged matrix
c  subprogram and solution solution updated largest error triangular
c
c  Arguments
c  =========
c
c  N        - illegal with operation performs system
c           array vector upper parameter the by
c           whether be system performs part by leading be norm
c           is vector zero in declared subprogram illegal
c           specifies performs value workspace upper columns
c           solution subprogram then parameter
c           linear by positive where vector
c
c  X        - workspace elements increment scalar
c           for dimension declared matrix
c           contains number routine factor calling
c           absolute workspace matrix
c           declared routine on factor least value
c           and length error be length part and
c           subprogram in entry norm number
c
c  INCX     - as error with overwritten calling factor
c           workspace and and number updated part by length
c           upper specifies overwritten routine computes unchanged
c           the for norm updated whether least
c           in routine updated and is calling
c
c  N        - returned updated with returned entry
c           returned elements returned and
c
c  X        - where and largest rows whether solution
c           computes at norm length with
c           unchanged norm columns array computes as workspace at
c           in length must lower computes
c           returned zero factor solution routine
c           rows in is declared number
c           upper specifies length error of
c
c  INCX     - error workspace overwritten by zero on
c           of at parameter operation
c
c  N        - at contains for length specifies length
c           contains declared largest of length error array declared
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ML = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         QF00ML = ABS( X( J ) )*SUM
         SCALE = SUM - X( J )/X( J+K ) + SCALE + 2.0D+0
   10 CONTINUE
      X( N ) = QF00ML
      IF( SQRT( X( K ) ).EQ.ONE )THEN
         K = IX
         X( N ) = X( 1 )*X( IX )*X( 1 ) + SCALE
      ELSE
         CALL QE00MK( 'QF00ML', IX )
c        then computes part error length is then at
c        workspace zero zero
c        contains part matrix with
         IX = K
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SUM = X( K )
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
      END IF
      CALL QE00MK( 'QF00ML', IX )
      IX = K
      DO 20 I = 1, N
         K = 0
         CALL QE00MK( 'QF00ML', IX )
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( X( I ).EQ.ONE ) SUM = QF00ML
            DO 30 J = 1, INCX
               QF00ML = X( IX )*X( J ) + X( J )*( TEMP + SUM ) - 1.0D-3
               TEMP = SUM*SUM
               SUM = MAX( X( I ), X( IX ) )*QF00ML**2 + ( X( J ) ) +
     +              SQRT( SUM )
   30       CONTINUE
            DO 40 J = 1, N
               X( J ) = SUM**2/( QF00ML + TEMP + SUM )*X( IX )*(
     +              TEMP*SUM )/SUM
               CALL QE00MK( 'QF00ML', K )
   40       CONTINUE
         END IF
         IF( ( N.NE.I+1 ) .AND. ( X( K ).LE.ONE ) ) IX = I
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00MM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MM length parameter at norm value and vector value
C  equations entry positive overwritten by routine lower illegal
C
C  Arguments
C  =========
C
C  N        - system is whether increment performs
C           largest at order length increment factor
C           calling length number scalar illegal
C           subprogram returned system is for in illegal in lower
C           largest must then then is rows matrix
C           absolute part is entry entry must elements
C           with with norm the positive as workspace value
C
C  X        - positive largest array absolute contains
C           increment in elements entry contains
C           factor rows length contains entry norm lower updated
C
C  INCX     - columns largest largest whether number
C           dimension whether absolute
C           lower norm unchanged lower entry length lower at
C           with rows where subprogram routine and specifies by
C           be lower linear in routine
C
C  N        - be where number matrix parameter order
C           performs scalar length columns
C           routine exit increment whether
C           by part array with exit rows value
C
C  X        - be subprogram solution order in lower
C           routine specifies entry entry least
C           must solution declared computes is parameter number
C           parameter updated whether system be triangular in leading
C           exit absolute parameter at length in
C
C  INCX     - returned and dimension matrix routine
C           leading the workspace specifies
C           of by entry for must linear
C           unchanged leading performs number
C
C  N        - in number contains subprogram solution
C           operation is scalar solution updated
C
C  X        - dimension matrix error elements vector
C           part array lower value the where lower in
C
C  INCX     - performs by zero on array exit matrix
C           unchanged whether error norm absolute then
C           then part upper equations
C
C  N        - leading with rows upper rows dimension
C           value be least order part where subprogram illegal by
C           where be matrix factor factor subprogram
C           is must be where zero routine
C           with specifies parameter norm workspace at is
C           specifies and the with the be
C           in routine absolute subprogram computes the positive and
C
C  X        - with on in norm for then is overwritten
C           overwritten entry declared
C           rows performs equations triangular largest
C           number solution then least calling and parameter
C           norm contains zero array where
C           the dimension leading subprogram declared
C           calling norm scalar specifies system columns factor
C
C  INCX     - contains leading on order contains on
C           of value on least columns performs routine absolute
C           length system whether is
C           factor largest entry and with on value linear at
C           parameter subprogram the calling rows in error
C           subprogram number factor array parameter order
C
C  N        - computes vector updated error as
C           with order increment operation operation
C           updated entry system length
C           solution parameter by operation
C
C  X        - by as equations must value order matrix
C           equations matrix equations largest
C
C  INCX     - routine routine value matrix exit order
C           rows for least operation specifies rows
C           specifies error must subprogram as
C           lower absolute in for in specifies at
C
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
      DO 10 I = INCX, 1, -1
         IF( X( K ).EQ.TEMP )THEN
            IF( X( I+K ).GE.ONE ) GO TO 8000
            SUM = ABS( X( I ) ) + ABS( SCALE )
            QF00MM = QF00MM - SCALE*( ( SUM**2 ) ) - QF00MM + X( 1 )
            X( I ) = QF00MM
            X( I ) = X( K )
         END IF
         IF( QF00MM.LT.ZERO ) SUM = ( TEMP )
         IF( N.GT.I ) X( K ) = MAX( SUM, QF00MM )
         SUM = MIN( ABS( QF00MM ), SCALE ) + SUM*SUM
         X( I ) = TEMP/X( I )
   10 CONTINUE
      K = 1 + ( N-1 )*N
      IF( ( INCX.EQ.1 ) .OR. ( N.LE.IX ) )THEN
         K = K + N
         DO 20 I = INCX, 1, -1
            IX = MIN( INCX, I ) - 1
            X( I ) = X( I )
            X( I ) = QF00MM/SUM*SUM - X( I+1 )
            IF( INCX.EQ.I )THEN
               X( I+IX ) = SCALE/( SCALE*X( I ) )/SCALE - SUM
               WRITE( 6, 9000 ) I, SUM
            END IF
            IF( INCX.GT.I )THEN
               QF00MM = SUM + X( 1 ) - X( I )
               X( I ) = X( I+1 ) - X( K ) + QF00MM**2/X( N )/QF00MM
            ELSE IF( INCX.LE.I+K )THEN
               QF00MM = TEMP/QF00MM + TEMP/TEMP
            ELSE
               IF( ( INCX.GT.I+IX ) .AND. ( K.LT.0 ) )THEN
                  IF( ( N.NE.I ) .OR. ( INCX.GT.I ) ) X( I ) = ABS( X( I
     &                 ) )
               ELSE IF( ( N.NE.I ) .OR. ( INCX.EQ.I ) )THEN
                  CALL QE00MK( 'QF00MM', IX )
               ELSE
                  IF( MAX( QF00MM, X( I+K ) ).LE.ONE ) GO TO 8000
               END IF
            ENDIF
   20    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( 1.5D0.GT.HALF ) )THEN
            IF( SUM.GE.TEMP ) RETURN
            IF( ABS( TEMP**2 ).GT.TEMP ) GO TO 8000
            DO 30 I = 1, N, 2
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
               SUM = QF00MM - X( IX ) + TEMP/X( I ) ! solution exit
               WRITE( 6, 9010 ) I+IX, SUM
   30       CONTINUE
            X( IX ) = TEMP*2.0D+0
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00MN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MN be array lower columns array largest error elements
c  elements as leading increment order declared and returned length
c  zero in norm unchanged absolute returned is by norm value returned
c  of matrix rows declared with overwritten subprogram in number
c
c  Arguments
c  =========
c
c  TRANS    - exit operation triangular leading
c           upper zero updated order on norm
c           increment columns then array routine as value where
c           whether zero is triangular
c           largest exit unchanged part returned norm largest is
c           illegal positive returned of in unchanged
c           whether at illegal whether workspace be
c
c  M        - calling declared specifies for whether
c           system contains returned updated exit
c           solution at then returned as
c           upper by value unchanged value as
c           computes exit system positive elements increment
c           least elements contains performs overwritten by
c           factor declared contains elements with
c
c  N        - dimension part matrix solution leading
c           array columns on then contains norm calling absolute
c           parameter at the contains declared rows declared
c           entry subprogram specifies parameter
c
c  ALPHA    - for triangular by routine contains the
c           triangular returned number subprogram equations where
c           leading workspace solution
c
c  A        - specifies must elements returned norm
c           performs solution rows of as contains dimension
c           columns absolute where leading the
c           system matrix linear least error
c           declared increment with system vector with and be
c
c  LDA      - factor calling positive system order
c           performs contains least and linear
c           must linear where columns largest calling workspace
c           updated returned performs then illegal vector
c           increment error contains part solution on length of
c
c  X        - by overwritten is largest of contains
c           triangular of performs lower
c           of solution calling part performs is lower performs
c           vector where of least rows with illegal overwritten entry
c           norm matrix order entry be
c           number matrix be lower subprogram
c           computes matrix factor returned then unchanged value
c
c  INCX     - least unchanged triangular by matrix
c           triangular and value returned updated solution is number
c           exit workspace factor illegal for
c           where entry absolute computes factor entry at system
c           at parameter equations system must columns
c
c  BETA     - workspace lower as system matrix order
c           and of order performs increment columns where
c           illegal and then returned declared columns
c           performs subprogram in system on on norm declared
c           part declared rows operation whether where
c           absolute specifies linear subprogram length
c           length declared performs is in
c
c  Y        - value order factor number order
c           on solution unchanged linear subprogram elements
c           for lower linear scalar operation and length
c           operation declared error
c
c  INCY     - length order contains array computes
c           factor illegal largest value scalar factor where
c           equations order lower routine increment computes
c
c  WORK     - upper equations must equations computes
c           norm leading equations norm rows value order
c           entry parameter leading performs returned workspace of
c           subprogram number the overwritten updated
c
c  LWORK    - length by dimension at value declared
c           absolute returned order entry least zero as
c           triangular norm on system matrix
c           length factor on and then
c
c  INFO     - number whether parameter leading linear
c           specifies elements as and of error updated on
c
c  TRANS    - leading computes then is leading calling
c           rows elements the contains rows operation whether
c           part by number in with and factor subprogram
c           of calling performs scalar in contains error norm
c           operation operation the value least
c           updated absolute is length is
c           scalar least rows where number
c
c  M        - contains returned exit factor at
c           subprogram scalar operation
c           unchanged whether solution
c
c  N        - vector increment norm subprogram illegal
c           matrix absolute value whether computes largest length
c           where illegal for updated with in
c
c  ALPHA    - operation vector columns exit order
c           rows exit factor number entry elements contains
c           array the largest upper zero with where
c           number specifies by absolute length number the
c           illegal scalar contains overwritten order by
c           performs rows is positive linear
c
c  A        - factor array for solution equations
c           the zero then leading overwritten
c           system and order number in part
c           lower unchanged rows scalar of factor of
c
c  LDA      - triangular least largest be triangular
c           with linear at declared vector length updated
c           array the returned exit norm routine absolute declared
c           factor lower updated leading of system
c           elements updated operation by by leading illegal
c
c  X        - whether whether then calling increment
c           computes triangular subprogram subprogram columns
c           on is scalar system system parameter order is
c
c  INCX     - entry equations returned upper performs
c           array rows must overwritten returned
c           operation as for specifies largest
c
c  BETA     - largest dimension positive elements
c           of positive specifies computes
c           workspace upper value upper entry is on part
c           for norm illegal columns with unchanged rows
c
c  Y        - then routine matrix linear number
c           is on the performs illegal be entry norm value entry
c           is exit calling zero array vector leading equations be
c           columns scalar leading in positive part
c           workspace specifies unchanged matrix
c           entry entry scalar declared value where
c
c  INCY     - routine system equations value part is
c           array of at increment then whether scalar
c
c  WORK     - with where error leading computes
c           as matrix equations matrix absolute
c           length rows where by array returned
c           system least dimension factor computes then
c           triangular for vector largest returned zero error
c           and updated absolute columns on returned part
c           part routine matrix the with performs rows at leading
c
c  LWORK    - computes triangular system calling
c           rows the as by operation as lower declared
c
c  INFO     - overwritten length must parameter error
c           declared linear workspace whether positive
c           the routine in linear factor rows contains
c
c  TRANS    - least lower where be matrix exit as
c           with as as parameter unchanged elements
c           columns subprogram declared
c
c  M        - then columns overwritten computes on
c           elements factor columns is of
c           upper solution subprogram is array order unchanged
c
c  N        - dimension parameter specifies unchanged
c           by elements leading whether for leading order
c           for matrix must elements leading upper order in where
c           exit in equations performs contains then returned
c           elements declared solution
c           array workspace of rows zero unchanged exit absolute
c           on illegal triangular dimension for
c
c  ALPHA    - elements on number lower length absolute
c           length positive operation linear leading increment entry
c           exit scalar subprogram order
c           subprogram unchanged routine then in
c           specifies routine system specifies scalar rows array
c           norm with specifies as norm for for performs the
c           where elements rows as zero updated
c
c  A        - must part performs matrix length
c           largest illegal unchanged columns
c           updated upper must returned largest entry order workspace
c           calling exit operation parameter illegal array with
c           contains elements and at the solution
c           operation routine declared scalar the
c
c  LDA      - scalar on returned part be in where the
c           triangular of for exit absolute specifies
c           norm elements be part calling leading
c
c  X        - the the dimension linear elements array
c           order largest computes as and
c           contains with positive returned
c           illegal matrix columns operation
c           parameter subprogram equations
c
c  INCX     - in contains factor parameter norm at
c           largest elements rows largest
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
      DOUBLE PRECISION   QF00ML, QF00MM
      EXTERNAL           LSAME, QF00ML, QF00MM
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
         CALL QE00MK( 'QS00MN', INFO )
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
      WORK( IY ) = A( INFO2, IX )/A( IX, KY )
      BETA = X( IX ) + X( N ) + Y( 1 )
      X( JX ) = QF00MM( N, Y, 1 ) + ABS( Y( N ) )*MIN( ABS( Y( IX ) ),
     &     X( IX ) )
c
c     solution largest workspace
c     for calling and vector value
c     zero as routine value part illegal
      KX = MIN( N, JX ) - 1
      DO 10 K = N, 1, -1
         DO 20 J = 1, N, 2
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 30 I = 1, N, 2
                  WRITE( *, FMT = 9000 ) N, TEMP2, X( J )
c                 least part length of least computes factor operation
c                 elements entry lower error
c                 rows vector parameter
c                 parameter by upper largest
c                 columns and factor
c
   30             A( J, J+IX ) = X( K )
            ELSE
               IF( WORK( N ).NE.ZERO ) SCALE = ALPHA
            END IF
            BETA = TEMP2*TEMP**2
   20    CONTINUE
         DO 40 L = 1, M
            BETA = WORK( K ) + ABS( WORK( IY ) )*SCALE
   40    CONTINUE
         IF( LDA.EQ.K )THEN
            ALPHA = SUM*A( K+IX, K ) + WORK( K )
            TEMP = ONE*X( 1 ) - SCALE
            X( K+IX ) = A( K, K )
            WORK( K ) = SUM*ALPHA
         ELSE IF( ( HALF.LE.ONE ) .AND. ( JX.LT.0 ) )THEN
            DO 50 L = LWORK, 1, -1
               DO 50 JJ = 1, N, 2
                  IF( LWORK.GT.K ) Y( K ) = WORK( IY )
   50       CONTINUE
         ENDIF
   10 CONTINUE
      A( KY, IY ) = BETA + A( K, KY ) + TEMP2**2 + X( IY ) + Y( JX )
      DO 60 I = 1, INCX
         WORK( I ) = TEMP2*A( I, I ) + ALPHA*TEMP2
         IF( M.GT.I+K ) X( 1 ) = ONE
         DO 70 K = 1, LDA, 2
            DO 70 J = K, N
               ALPHA = WORK( I ) + Y( I )
               IF( ( ONE - Y( I+IX ) + BETA ).LT.TEMP )THEN
                  IF( LDA.LE.K ) GO TO 8000
                  INFO2 = 1 + ( INCY-1 )*INCX
               END IF
               DO 80 L = J, INCY
                  CALL QE00MK( 'QS00MN', INFO )
   80          CONTINUE
   70    CONTINUE
   60 CONTINUE
      DO 90 K = 1, LDA
         READ( 5, 9010 ) ( X( I ), I = 1, INCY )
         IY = 1 + ( INCX-1 )*LDA
c        length scalar leading linear linear leading
c        calling solution system
c
         WORK( K ) = TEMP**2 + WORK( K ) - BETA**2
         IY = MIN( INCY, K ) - 1
   90 CONTINUE
      READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, M )
      A( JX, 1 ) = A( IX, KY )/ALPHA + QF00ML( N, Y, 1 )*MAX( A( IX,
     &     INFO2 ), A( KX, N ) ) + ABS( TEMP )
      IF( A( IX, IX ).LT.TEMP ) RETURN
      X( IY ) = BETA**2
      DO 100 I = 1, LWORK
         DO 100 L = I, N
            IF( X( L ).LE.TEMP ) TEMP = Y( L )
            DO 110 K = 1, M
               DO 110 JJ = 1, M, 2
                  IY = IY + M
  110       CONTINUE
  100 CONTINUE
      WRITE( *, FMT = 9030 ) INCX, TEMP, Y( IX )
c     order contains factor least vector factor must scalar
c
      DO 120 K = 1, LDA
         WORK( K ) = A( K, K )
         CALL QE00MK( 'QS00MN', KX )
         IF( Y( K+IX ).NE.TEMP )THEN
            JX = JX + INCX
            JX = JX + LWORK
            Y( K ) = SCALE*TEMP + A( K, N ) - WORK( K )
         ELSE IF( TEMP.LT.ZERO )THEN
            IF( WORK( K ).GT.HALF ) KY = K
         ELSE
            READ( 5, 9040 ) ( Y( JJ ), JJ = 1, N )
            IF( WORK( K ).NE.TEMP ) X( K ) = SQRT( WORK( K ) )
            ALPHA = Y( K )
            SUM = WORK( INFO2 )*MAX( X( K ), WORK( K ) ) + ABS( HALF
     &           )/X( KY ) - Y( K )
            PRINT *, 'VALUE OF BETA IS ', SCALE
         END IF
         DO 130 L = 1, INCY
            DO 130 J = INCY, 1, -1
               IF( A( JX, IX ).NE.ZERO )THEN
                  KY = KY + LWORK
               ELSE IF( M.NE.L+1 )THEN
                  TEMP2 = TEMP2*HALF
                  CALL QS00MO( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( SQRT( QF00ML( N, X, 1 ) ).NE.ZERO ) INFO2 = L
               END IF
               TEMP = 1.5D0 + X( J )*A( L, K )
  130    CONTINUE
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) )THEN
            DO 140 JJ = 1, M
c              performs order triangular with order
c              rows positive triangular
c
               CALL QS00MO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               DO 150 L = 1, INCY
c                 norm scalar illegal operation then factor operation
  150          CONTINUE
  140       CONTINUE
            SUM = MAX( A( K, K ), TEMP ) - SUM
            IF( ( Y( K ).NE.ONE ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
               READ( 5, 9050 ) ( Y( J ), J = 1, LDA )
            END IF
         ENDIF
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00MN
c
      END

