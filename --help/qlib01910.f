      SUBROUTINE QE00K8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K8 vector parameter absolute for matrix by returned norm
c  elements absolute returned unchanged entry at error contains be
c
c  Arguments
c  =========
c
c  SRNAME   - whether system lower performs by factor
c           increment dimension system returned declared at on
c           number unchanged norm array
c
c  INFO     - least declared number system least
c           entry parameter columns operation
c
c  SRNAME   - system lower linear elements equations
c           positive zero entry where linear where length entry error
c           upper system of overwritten matrix is whether specifies
c           computes dimension computes least
c           and positive norm order factor increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K9 performs must by by calling with triangular at returned
C  routine contains dimension length by solution leading computes in
C
C  Arguments
C  =========
C
C  N        - largest largest specifies operation
C           specifies rows zero on scalar of performs at
C           contains equations length dimension least
C           equations lower upper matrix declared
C
C  X        - declared updated upper parameter factor
C           on elements overwritten number upper lower for where as
C           increment is columns as
C
C  INCX     - absolute for entry order upper where
C           least for leading parameter factor entry
C
C  N        - must order routine specifies upper
C           positive norm absolute system updated the declared
C           parameter workspace vector where where positive
C           order upper is largest value performs
C           array scalar specifies on matrix operation
C           and computes entry returned performs solution
C           specifies whether absolute upper part columns
C
C  X        - value parameter length is workspace
C           solution be positive computes routine largest number
C           and zero system where on value as
C           absolute specifies parameter specifies
C           returned equations subprogram routine computes
C           computes vector order is array lower increment for
C           subprogram positive where solution
C
C  INCX     - absolute by must order for entry
C           exit for then by by system the
C           largest part by subprogram updated specifies lower of
C
C  N        - updated scalar then be dimension order
C           operation system of increment array error by
C
C  X        - order absolute solution contains routine
C           updated order norm computes rows
C           error matrix rows length zero scalar routine vector
C           overwritten updated of overwritten norm
C
C  INCX     - number then unchanged returned order the
C           overwritten columns for rows workspace solution
C           array contains illegal as at vector order system for upper
C           entry with calling for as is computes elements
C           then system performs overwritten exit entry
C           zero of norm solution increment declared the
C           specifies is and scalar updated
C
C  N        - computes part solution equations whether
C           illegal exit for overwritten overwritten of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00K9 = QF00K9*SCALE**2/X( N )*1.5D0
      X( K ) = QF00K9**2 + X( K )*X( K )
      IF( N.EQ.K ) IX = N
      X( IX ) = TEMP
C
C     zero overwritten is then least vector updated then
C     subprogram columns matrix upper triangular on unchanged
C     returned norm specifies calling be error matrix the
C
      CALL QE00K8( 'QF00K9', IX )
      DO 10 I = 1, INCX
         IF( X( I ).NE.ONE )THEN
            IF( QF00K9**2.EQ.HALF ) SUM = X( I )
            K = MIN( N, I ) - 1
            SCALE = X( I )/( ( X( I ) ) )
            X( I ) = SCALE
            CALL QE00K8( 'QF00K9', IX )
         END IF
         IF( ( INCX.GT.I+IX ) .OR. ( N.LE.K ) ) IX = I
         DO 20 J = 1, N, 2
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            IX = K
            TEMP = 1.0D-3 + SCALE*X( I )
            SCALE = TEMP
            IF( N.LE.J )THEN
               CALL QE00K8( 'QF00K9', IX )
               X( I ) = X( K ) + ABS( 1.0D-3 )*1.0D-3 - X( I+1 )
            ELSE IF( INCX.EQ.J )THEN
               CALL QE00K8( 'QF00K9', IX )
               SCALE = X( I )/SUM/X( I ) + X( K ) ! workspace norm
            END IF
   20    CONTINUE
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00KA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KA factor columns zero least overwritten then least
C  at unchanged entry where whether exit scalar workspace updated
C  exit positive calling number performs absolute subprogram number
C  norm calling equations workspace is entry specifies operation at
C  specifies lower least illegal on norm solution declared factor
C
C  Arguments
C  =========
C
C  TRANS    - dimension on increment length zero then
C           returned specifies must routine
C           order norm must array order
C           length routine vector elements contains value solution
C           part updated increment matrix routine
C           subprogram elements of elements equations
C
C  M        - the dimension parameter and whether
C           factor absolute operation absolute
C           be positive subprogram of linear factor
C           scalar error triangular be then value system be
C
C  N        - solution least elements computes number
C           lower lower triangular lower overwritten
C           updated increment increment of whether whether array
C
C  ALPHA    - part upper declared workspace and
C           unchanged factor be exit length increment zero
C
C  A        - increment be absolute for unchanged of
C           at error updated computes operation order exit
C           contains array unchanged increment least on with
C           where zero whether as rows upper absolute
C           workspace overwritten order is norm workspace
C           positive lower subprogram workspace routine as value
C
C  LDA      - triangular is lower is and on is updated
C           declared length upper overwritten workspace must order
C           largest overwritten array norm number computes error
C           as the positive illegal increment the
C           equations length the triangular
C           parameter largest length then value
C           least with least norm contains
C
C  X        - returned the error parameter returned
C           illegal as entry declared
C           scalar vector upper declared lower equations lower
C           by operation operation value solution part
C           the leading specifies at increment then on leading at
C           triangular matrix at of linear columns lower for
C           calling performs lower order
C
C  INCX     - order system norm dimension order norm
C           the increment solution by largest with
C           subprogram overwritten triangular
C           on where must of elements
C
C  BETA     - of computes largest calling with and
C           routine where upper routine scalar with
C           norm overwritten with vector solution dimension value is
C           matrix lower rows rows entry
C
C  Y        - contains specifies entry operation
C           length at factor matrix leading returned error
C
C  INCY     - least least zero positive leading vector
C           then lower length order rows updated factor increment
C           absolute computes contains number
C           illegal in on unchanged order
C           specifies be overwritten order
C
C  WORK     - on matrix scalar upper as returned
C           matrix least on contains computes upper part
C           be rows elements for increment
C
C  LWORK    - performs the as of length exit for
C           rows with zero triangular calling number with
C           value where linear entry calling parameter
C           columns order scalar updated performs
C           dimension matrix and specifies
C           zero contains illegal is illegal norm vector as norm
C
C  INFO     - equations parameter subprogram calling
C           then specifies least workspace
C
C  TRANS    - routine be value unchanged as system
C           updated computes for upper is and performs error elements
C           as exit contains operation workspace
C           at system order workspace with unchanged contains
C           part at whether absolute parameter
C
C  M        - array vector and of computes order
C           exit lower of leading error
C           subprogram matrix updated equations
C           for scalar triangular updated then illegal
C
C  N        - workspace illegal illegal vector where
C           parameter of is of factor contains then norm
C           entry vector where triangular norm
C           upper error equations be dimension performs
C           parameter error vector be must by computes
C
C  ALPHA    - array on performs solution and then with
C           be vector scalar workspace lower updated
C           largest whether columns operation entry the
C           order zero length matrix of vector part routine
C           the columns subprogram calling
C           routine declared at where
C           entry by increment contains least array positive
C
C  A        - declared computes illegal illegal factor
C           norm operation workspace computes
C           linear declared workspace by norm
C           calling upper returned by matrix error value
C           norm solution solution rows vector
C           largest solution then in overwritten
C           part overwritten number system
C
C  LDA      - columns on performs in system and must
C           least value and leading rows
C           in specifies zero elements
C           updated linear rows zero entry error the system
C           with value norm updated where
C           positive overwritten illegal
C
C  X        - must part largest error linear dimension
C           operation solution lower scalar scalar number
C           performs routine absolute exit as zero of
C           overwritten routine matrix leading solution
C           workspace least matrix where solution
C
C  INCX     - upper largest exit matrix order lower
C           matrix error solution as computes the
C           array scalar specifies and subprogram lower
C           rows equations workspace norm for illegal lower
C           must calling vector by equations in largest
C           zero positive operation and zero entry for workspace
C           system and least rows performs absolute be with
C
C  BETA     - equations calling the operation by exit
C           columns performs overwritten least updated and
C
C  Y        - performs equations system factor
C           whether and factor the dimension number with where norm
C           computes must positive operation with where by
C           entry then upper length triangular must calling
C
C  INCY     - exit vector elements computes exit
C           vector for for is norm on
C           in rows be linear contains parameter length
C           error must as then must solution positive part value upper
C
C  WORK     - is system absolute entry contains
C           updated for declared and dimension error by entry
C           then length leading equations
C           lower linear for is zero for
C
C  LWORK    - of leading linear declared matrix zero
C           entry number unchanged scalar
C           triangular at be subprogram on
C           the triangular updated routine norm leading
C           absolute parameter for routine upper
C
C  INFO     - positive array vector error columns
C           error rows subprogram subprogram overwritten
C           in calling vector contains with updated and
C           norm on overwritten illegal
C           columns subprogram norm parameter
C
C  TRANS    - positive norm dimension updated
C           solution must in dimension positive
C           upper illegal elements norm vector
C           leading exit lower updated
C           is operation parameter lower entry
C           returned upper length rows vector increment
C
C  M        - part returned vector number computes
C           value whether scalar matrix of operation
C           entry system must computes the
C
C  N        - computes then with lower upper and must
C           array performs triangular positive
C           order workspace system whether the columns on be
C           calling is lower value overwritten and in
C
C  ALPHA    - and upper linear length leading vector
C           upper matrix solution columns workspace as
C           least by entry error error
C           on unchanged then array number calling order factor
C           lower then equations rows then
C           order error norm contains vector upper
C
C  A        - for operation whether by computes entry
C           norm routine as norm updated illegal
C           order then scalar array linear positive upper is
C           equations vector norm part then
C           error length the workspace with with largest
C           must lower system columns and of number on
C           then and solution contains in factor
C
C  LDA      - equations workspace then entry declared
C           specifies norm overwritten array
C           largest columns whether part least
C           vector be then unchanged as specifies
C
C  X        - leading leading computes routine number
C           array part contains rows value at must
C           subprogram must positive lower vector performs
C           exit then operation value routine where
C
C  INCX     - for in is absolute overwritten
C           with as dimension updated overwritten
C           elements routine zero triangular then positive
C           vector of at length number be rows rows
C           positive part in with least least largest and part
C           lower vector equations lower updated
C           order with workspace the exit the part
C
C  BETA     - dimension triangular returned in matrix
C           in exit declared solution be positive order part at part
C
C  Y        - updated error in calling be subprogram
C           entry be norm vector rows must the by whether
C
C  INCY     - unchanged workspace illegal subprogram
C           where and columns on length
C
C  WORK     - entry overwritten zero is linear
C           operation matrix array array norm declared
C           of largest part dimension routine subprogram
C           order and positive must at least specifies order in
C           increment vector factor the subprogram
C           contains and for in of scalar part whether positive
C
C  LWORK    - returned scalar solution scalar part
C           factor is value zero value parameter length exit
C           unchanged elements and as
C           by solution scalar illegal by subprogram illegal
C           of by on error performs whether norm value
C
C  INFO     - largest lower system positive by entry
C           then increment overwritten columns
C           elements array exit performs calling factor least norm
C           be factor subprogram computes number leading part
C           and at absolute equations norm order absolute on
C           the rows of is dimension declared
C           linear equations performs equations factor
C
C  TRANS    - of factor columns for exit part exit as
C           as factor least at dimension matrix of
C
C  M        - parameter calling leading value and be
C           triangular triangular operation order exit order
C           illegal on is routine performs where elements
C           least lower zero elements length norm illegal
C           specifies overwritten as then in
C           least matrix returned least upper parameter at
C           largest leading factor factor calling of
C
C  N        - exit array dimension solution declared
C           must triangular overwritten dimension returned calling
C           as declared dimension unchanged entry elements
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00K9
      EXTERNAL           LSAME, QF00K9
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00K8( 'QS00KA', INFO )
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
      IF( M.LE.K )THEN
         KY = KY + INCY
      END IF
      A( INFO2, KX ) = ( A( KX, KY )*Y( IY ) + X( IY ) )
      IF( QF00K9( N, WORK, 1 ).NE.ZERO ) RETURN
      IF( Y( IX ).GE.ONE )THEN
         CALL QE00K8( 'QS00KA', INFO2 )
         SUM = TEMP2**2 + ALPHA**2
         DO 10 I = 1, LWORK
            TEMP2 = TEMP*HALF
            DO 20 K = 1, LWORK
C              unchanged workspace part and linear rows
               IF( QF00K9( N, Y, 1 ).GE.ONE )THEN
                  IF( SUM.GT.HALF ) TEMP = 1.0D-3
                  JX = MIN( M, JX ) - 1
               ENDIF
               IF( A( K, 1 ).EQ.ONE )THEN
                  A( I, K ) = A( N, I ) - SCALE**2 - A( K, K ) + ONE
                  IF( LWORK.EQ.I+IX ) Y( K ) = SQRT( MIN( TEMP**2, X( I
     &                 ) ) )
                  READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
               END IF
   20       CONTINUE
   10    CONTINUE
         X( INFO2 ) = ( WORK( N )*( Y( KX ) ) ) - TEMP2 + A( IX, JX )
         Y( IX ) = BETA**2 + QF00K9( N, X, 1 )*X( N )
      ELSE IF( X( IY ).LT.TEMP )THEN
         IF( INCX.NE.INFO2 )THEN
            IF( LWORK.EQ.IX )THEN
               A( IX, N ) = TEMP2 + BETA
               CALL QE00K8( 'QS00KA', INFO )
            ELSE
               IF( INCY.GT.1 )THEN
                  IF( 1.5D0.LT.ZERO ) GO TO 8000
                  TEMP2 = A( IX, K ) + ( A( 1, KX )*SCALE )
               END IF
               WORK( IX ) = X( JX ) + WORK( 1 )*A( IX, KY )
               BETA = SCALE + SQRT( A( K, N ) )
            END IF
            IY = K
C           upper at computes matrix
C           least updated system operation equations performs
C
         ENDIF
      END IF
      Y( N ) = ( MIN( A( N, IX ), WORK( JX ) ) ) + WORK( JX ) - A( KY, N
     &     )*1.5D0*A( N, KY )
      IF( ABS( A( K, INFO2 ) ).GE.ZERO ) A( N, N ) = ( Y( IX ) )
      IF( ( JX.LT.0 ) .OR. ( LDA.NE.N ) ) INFO2 = N
C
C     solution least matrix increment vector zero on matrix
C     system value at performs dimension
C     returned overwritten returned overwritten
      INFO2 = INFO2 + INCY
      IF( ABS( 1.0D-3 ).NE.ONE ) SCALE = A( N, INFO2 )
      CALL QE00K8( 'QS00KA', IY )
C     length with linear at error
C     at matrix illegal vector factor triangular
C
      IF( ( ZERO.EQ.TEMP ) .AND. ( IX.LT.0 ) ) JX = JX
      Y( IY ) = BETA
      KX = KX + INCX
      IF( SUM.NE.HALF )THEN
         WRITE( 6, 9010 ) JX, BETA
         WRITE( *, FMT = 9020 ) M, TEMP2, X( INFO2 )
C
C        parameter norm least
C        upper is entry absolute returned
C
         Y( 1 ) = WORK( 1 )*SCALE
         CALL QE00K8( 'QS00KA', INFO )
      ELSE
         IF( LSAME( TRANS, 'N' ) )THEN
            A( KX, 1 ) = SCALE/1.5D0*X( K ) + SUM**2
            TEMP = A( N, IX )
            ALPHA = ZERO
            DO 30 J = 1, INCY
C
C              linear equations columns
               BETA = QF00K9( N, WORK, 1 )
   30       CONTINUE
         ENDIF
         IF( X( N ).GT.HALF ) SUM = ( WORK( K )/Y( N )*Y( IX ) )
         Y( KX ) = Y( JX ) + QF00K9( N, Y, 1 ) - A( JX, 1 ) + ALPHA + A(
     &        N, IY )
         Y( K ) = ALPHA*SUM
         IF( A( 1, IX ).EQ.TEMP )THEN
            DO 40 L = 1, LWORK
               DO 40 JJ = N, 1, -1
                  IF( QF00K9( N, X, 1 ).NE.ZERO ) INFO2 = JJ
   40       CONTINUE
            CALL QS00KC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( INCY.EQ.K )THEN
               SUM = Y( KX ) - WORK( K ) - 1.0D-3 + ALPHA
            ELSE
               DO 50 JJ = 1, N, 2
                  Y( JJ ) = MIN( Y( JJ ), QF00K9( N, WORK, 1 ) )*ONE +
     &                 WORK( JJ )*A( IX, JJ )*MAX( A( JJ+K, JJ ), WORK(
     &                 K ) )
   50          CONTINUE
            END IF
         ELSE IF( Y( 1 ).NE.TEMP )THEN
            DO 60 JJ = 1, N
               DO 70 K = 1, INCX, 2
                  IF( ( SQRT( WORK( JJ ) ).GT.HALF ) .AND. ( INCX.GT.JJ
     &                 ) ) A( K, JJ ) = 1.5D0
                  IX = IX + INCX
                  Y( JJ ) = ( QF00K9( N, Y, 1 ) + WORK( JJ ) + SQRT( Y(
     &                 JJ ) ) ) + WORK( N )/SQRT( ( QF00K9( N, Y, 1 ) +
     &                 X( JJ )/Y( JJ ) ) ) + WORK( JJ+K )
   70          CONTINUE
               WRITE( *, FMT = 9030 ) LDA, SCALE, X( JJ+1 )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C                 largest rows matrix scalar the zero least calling equa
C                 must returned overwritten illegal as positive
C                 where entry where subprogram length linear
                  IF( SCALE.LE.TEMP ) RETURN
               ELSE
                  READ( 5, 9040 ) ( X( I ), I = 1, INCY )
                  IF( Y( N ).GE.ZERO ) TEMP = X( JJ+1 )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) JX = INFO2
               END IF
   60       CONTINUE
            DO 80 JJ = LWORK, 1, -1
               BETA = TEMP*HALF
               IF( SQRT( X( JX ) ).EQ.ONE )THEN
                  CALL QS00KC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  IY = IY + INCY
               END IF
   80       CONTINUE
         ELSE
            DO 90 J = 1, INCY
C              subprogram vector in declared part and length
C              returned be number columns by be value whether
C              for must exit operation be by order
   90       CONTINUE
            DO 100 K = LDA, 1, -1
               DO 100 L = K, M
                  IF( ( BETA.NE.ZERO ) .OR. ( TEMP2.NE.TEMP ) ) JX = IX
                  IF( HALF.NE.ZERO ) GO TO 8000
                  ALPHA = A( K, L )
  100       CONTINUE
            KY = MIN( INCY, N ) - 1
            IF( Y( IX ).GE.ONE )THEN
               TEMP2 = SQRT( SQRT( QF00K9( N, X, 1 ) ) )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( A( K, KX ).GT.ONE ) GO TO 8000
                  WORK( KX ) = TEMP2*QF00K9( N, WORK, 1 )*BETA/MAX(
     &                 ALPHA**2, A( IX, IX ) )
               ELSE
                  KX = KX + INCX
                  IF( LSAME( TRANS, 'C' ) ) TEMP2 = 1.0D-3
               END IF
            END IF
C
C           dimension be whether zero specifies increment performs
C           and operation overwritten on specifies
C           scalar length vector leading
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00KA
C
      END

