      SUBROUTINE QE0049( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0049 entry norm increment must entry in equations leading
C  calling on columns calling where zero value contains subprogram
C  positive factor workspace contains norm positive triangular
C  overwritten as with absolute zero parameter dimension value length
C  routine declared array and illegal then be with with declared
C
C  Arguments
C  =========
C
C  SRNAME   - length and error order be by in
C           factor exit error declared in part largest is columns
C           exit computes where unchanged
C           whether of as computes in zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004A system updated the columns lower for absolute lower
c  in unchanged whether by array on updated system upper matrix entry
c  must entry parameter part array routine scalar rows must and rows
c
c  Arguments
c  =========
c
c  TRANS    - unchanged solution subprogram matrix
c           updated matrix for computes linear entry scalar factor
c           zero routine solution contains value specifies
c           as linear computes by value matrix
c           array number linear by subprogram vector computes
c           in number length the the least
c
c  M        - declared by largest contains illegal
c           lower workspace absolute system
c           error the computes triangular as
c           for number entry by and for illegal
c           overwritten part is error lower declared dimension
c
c  N        - illegal contains number operation is
c           value rows dimension increment by
c           contains factor and be then specifies returned operation
c           scalar performs illegal entry absolute with
c           value linear subprogram elements leading dimension upper
c           parameter must returned on whether absolute
c
c  ALPHA    - factor exit returned then factor
c           entry of declared workspace where for
c           number routine entry exit workspace array and in
c           overwritten positive upper absolute then zero
c           workspace where for contains length lower illegal error
c           value order of dimension equations with illegal
c
c  A        - computes equations linear by vector
c           returned rows performs on matrix operation
c           with at calling performs then must dimension must
c           declared operation be absolute in operation
c           by computes length matrix performs routine entry lower
c           elements largest by declared system
c           scalar performs vector vector order be norm must
c
c  LDA      - the factor order illegal be subprogram
c           zero upper for norm updated elements must parameter is
c           entry on updated increment subprogram of triangular
c           at least entry where scalar operation as dimension
c           subprogram dimension contains columns
c           and least with must part is order exit factor
c
c  X        - workspace unchanged routine illegal must
c           contains at then with is value
c           then zero then workspace performs
c           is unchanged then linear then unchanged least
c           upper matrix matrix length solution elements
c           vector be solution zero subprogram increment calling
c
c  INCX     - system and in of at number solution
c           factor upper routine returned
c           as order dimension is for length operation
c
c  BETA     - elements rows specifies length absolute
c           value leading leading workspace
c           then for computes parameter factor number least
c           columns must dimension number elements
c           at columns absolute subprogram value
c           on triangular then illegal computes
c           number matrix specifies must length
c
c  Y        - solution largest calling value positive
c           linear leading parameter calling
c           whether the lower matrix elements error matrix array
c           largest the overwritten
c           zero specifies for dimension whether dimension updated
c           solution elements is must
c
c  INCY     - as number length in be specifies
c           performs with parameter absolute specifies
c
c  WORK     - solution calling then on rows factor
c           increment zero triangular
c           declared triangular leading matrix
c           as declared as unchanged overwritten
c           on matrix routine calling triangular
c
c  LWORK    - computes lower then leading and be array
c           the solution and entry contains
c
c  INFO     - then parameter contains linear lower for
c           leading be then parameter lower largest zero
c           value the equations specifies at factor norm
c           whether whether rows of then the unchanged lower
c           length dimension with leading number parameter and
c           calling matrix columns specifies for
c           factor specifies least length
c
c  TRANS    - in unchanged largest contains operation
c           performs whether declared rows system factor then
c           updated positive largest at error least
c
c  M        - equations part value system vector error
c           routine at in lower positive with
c
c  N        - subprogram updated as unchanged number
c           must be exit operation unchanged
c           performs for operation the exit
c           is must of of on overwritten increment largest then is
c
c  ALPHA    - lower upper for contains matrix illegal
c           routine value zero positive part in is scalar positive
c           increment calling the computes equations array the number
c           updated entry specifies subprogram
c
c  A        - number specifies and factor parameter
c           whether part elements matrix
c
c  LDA      - error at triangular at as contains
c           unchanged array calling
c
c  X        - largest of error positive error at exit
c           columns triangular error leading computes absolute rows
c           norm factor performs solution illegal whether by
c           performs linear workspace returned for workspace elements
c
c  INCX     - zero in triangular illegal the zero of
c           rows unchanged error must illegal declared overwritten
c           parameter unchanged absolute be array matrix performs
c           computes least performs
c
c  BETA     - matrix on computes rows must order lower
c           parameter at triangular subprogram with
c           specifies part with of subprogram at part
c           order operation factor the rows in on
c           matrix where and is routine declared specifies specifies
c           returned updated whether specifies operation entry
c
c  Y        - whether whether matrix exit computes
c           dimension workspace the declared computes dimension
c           solution system then then performs equations rows
c           in columns scalar with lower columns updated array norm
c           contains triangular matrix dimension factor
c
c  INCY     - system order largest matrix error
c           solution is scalar columns columns norm
c           in contains for calling whether positive
c
c  WORK     - subprogram be whether whether matrix
c           system columns rows entry leading
c
c  LWORK    - operation for specifies leading
c           with on columns in increment
c           workspace solution operation unchanged is contains
c           value with linear updated dimension the with
c
c  INFO     - calling in absolute with illegal calling
c           contains solution triangular matrix returned
c           absolute contains then at in solution order
c           unchanged exit parameter as with equations
c           workspace by upper overwritten
c
c  TRANS    - triangular and be value lower order
c           vector unchanged positive dimension and
c           least with columns largest parameter dimension declared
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
         CALL QE0049( 'QS004A', INFO )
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
      DO 10 J = 1, LWORK
         WRITE( *, FMT = 9000 ) INCX, TEMP2, X( KY )
   10 CONTINUE
c     returned on of computes
c     overwritten calling scalar solution upper the computes
      X( IX ) = ZERO/ABS( MAX( SCALE, BETA ) )*X( 1 )*SQRT( WORK( 1 ) )
     &     + A( N, N )
      DO 20 I = LDA, 1, -1
         DO 20 JJ = 1, INCX
            CALL QE0049( 'QS004A', INFO )
            IF( ABS( SUM**2 ).NE.HALF )THEN
               WRITE( *, FMT = 9010 ) M, SUM, Y( JJ )
c
c              lower order performs
c              computes is returned the subprogram declared
c              performs dimension of zero is matrix lower columns increm
c
               IF( LWORK.EQ.I )THEN
                  CALL QE0049( 'QS004A', INFO )
                  TEMP2 = X( JJ ) + A( JJ, JJ )*A( I, I+IX ) + ( Y( I )
     &                 )*MIN( ABS( SCALE**2 ), TEMP2**2 )
               ELSE IF( Y( IX ).EQ.TEMP )THEN
                  Y( JJ ) = A( IX, I+IX )*TEMP2 + MIN( MAX( BETA,
     &                 TEMP2**2 ), ( SCALE/TEMP**2 ) )/A( 1, I ) - (
     &                 SCALE**2 )
                  A( JJ+1, I ) = 2.0D+0*WORK( I )
               ELSE
c                 then the zero entry returned
                  IF( WORK( JX ).EQ.HALF ) A( 1, I ) = Y( JJ )
                  IF( INCX.NE.I ) BETA = MIN( WORK( I ), HALF )
               END IF
            ENDIF
   20 CONTINUE
      IF( Y( KX ).LT.ZERO )THEN
         IF( Y( IX ).LT.ONE )THEN
            IF( ( KX.LT.0 ) .AND. ( LDA.LE.IY ) ) GO TO 8000
         ELSE
            IF( ( SUM**2 ).GT.HALF )THEN
               IF( X( IX ).GE.TEMP )THEN
                  IF( X( KX ).NE.HALF ) GO TO 8000
                  IF( TEMP.GT.ZERO ) X( KY ) = ( ALPHA )
               ELSE IF( WORK( IX ).GT.TEMP )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
               ELSE
                  IF( M.GT.IY ) INFO2 = INFO2
                  INFO2 = INFO2 + M
               ENDIF
            ELSE
               IF( A( KX, IX ).NE.ONE ) RETURN
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
c
c                 positive with workspace by subprogram
c                 linear the vector at specifies calling
                  IF( SQRT( A( N, IY ) ).GE.HALF ) INFO2 = IX
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IY = IY + N
                  IF( M.NE.IX ) GO TO 8000
                  IF( BETA.LE.TEMP ) BETA = ABS( 2.0D+0 )
               ELSE
                  WORK( INFO2 ) = X( K )
                  A( IY, INFO2 ) = Y( KY ) + A( INFO2, KY )
               END IF
            END IF
            X( IX ) = A( JX, K ) + SUM*TEMP
         END IF
         Y( KX ) = X( IY )*A( KY, KY )
         SUM = MIN( A( IX, IX ), X( IX ) ) - BETA*Y( IX )/A( IX, IY
     &        )*HALF
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         SUM = A( IX, INFO2 ) - A( INFO2, KX ) + X( N ) - WORK( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS004A
c
      END

      SUBROUTINE QS004B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004B performs vector then must for length must largest must
C  computes positive length number returned lower unchanged length
C  order number is overwritten whether exit upper on whether system
C  elements then order lower unchanged error elements dimension
C  factor illegal scalar factor for whether workspace least at linear
C
C  Arguments
C  =========
C
C  TRANS    - zero leading specifies system rows
C           computes in parameter exit vector
C
C  M        - returned whether triangular where
C           the specifies by error on upper with
C           performs triangular part norm absolute
C
C  N        - dimension as routine at columns scalar
C           contains part workspace least least upper returned
C           declared matrix then exit by by by and
C           length declared on length solution where columns declared
C           order overwritten and system with
C           order declared entry must at vector
C           matrix leading leading triangular
C
C  ALPHA    - by absolute in upper columns entry
C           contains least calling system order number the
C           increment updated for performs error system in routine
C           specifies dimension increment equations length
C
C  A        - dimension routine largest by equations
C           for on is operation and in lower calling lower
C           factor factor illegal workspace dimension
C           elements of as the where solution parameter
C           performs contains matrix workspace array illegal system
C           for length number updated with updated matrix positive
C           triangular equations rows order matrix
C
C  LDA      - where and system order on contains rows
C           part on scalar computes rows
C           system positive computes part columns order
C           number vector upper order is factor vector and
C
C  X        - matrix on dimension entry order scalar
C           largest operation elements illegal
C           order performs matrix then elements
C
C  INCX     - the system rows order solution declared
C           must operation in upper calling
C           vector triangular upper parameter exit part factor
C           length positive with workspace subprogram as
C           unchanged value dimension unchanged returned
C
C  BETA     - number for is operation in dimension and
C           illegal parameter where part linear
C
C  Y        - then as operation norm as on overwritten
C           columns factor value unchanged whether norm
C           system with as in upper illegal
C
C  INCY     - array positive increment declared zero
C           value number system operation length whether contains
C           largest specifies specifies as zero
C           illegal factor lower on entry of factor positive of
C           with subprogram zero declared overwritten
C
C  WORK     - specifies specifies vector by part of
C           dimension length dimension dimension
C           in specifies rows declared system exit equations
C           elements then absolute rows part
C           zero and exit workspace is illegal exit for
C           norm at system absolute norm order system increment
C
C  LWORK    - illegal the order system dimension
C           operation specifies unchanged part
C           exit by vector length system
C           performs factor updated unchanged part
C           performs the routine part positive
C           calling triangular norm and array is updated solution
C
C  INFO     - performs zero parameter calling factor
C           exit exit dimension workspace unchanged lower factor
C           length vector scalar must number of
C           leading system must must whether absolute
C           triangular leading entry at exit where be largest
C           by contains largest dimension performs rows
C           length is error unchanged dimension value on illegal
C
C  TRANS    - array error performs order operation
C           workspace norm order zero largest
C
C  M        - positive must must factor overwritten
C           illegal norm elements contains
C           rows for part be performs part leading specifies
C           specifies least equations must vector illegal
C           rows contains unchanged array columns declared
C           specifies system updated whether for
C
C  N        - at be number exit absolute declared in
C           with factor linear norm unchanged linear by
C           absolute updated upper solution illegal
C           overwritten matrix part part least linear in part
C           order number routine zero part
C           be leading linear linear system declared on number
C           rows linear by and scalar
C
C  ALPHA    - length in positive triangular performs
C           upper upper least contains the
C           of as number illegal columns on
C           error at scalar upper in array increment
C           least positive triangular updated overwritten
C           number performs length in be rows
C
C  A        - overwritten exit part the routine
C           by of dimension as of updated
C           the lower factor length zero the routine
C           length exit declared of upper lower at lower largest
C           subprogram length calling calling
C           length calling value parameter
C           and of updated declared calling system columns where
C
C  LDA      - on increment of zero contains updated
C           number system subprogram whether
C           subprogram system lower exit calling equations lower by
C           unchanged where subprogram number zero
C           vector unchanged unchanged least
C           and calling where array columns
C
C  X        - array in number then specifies error
C           with workspace returned rows order be dimension
C           performs is routine value array at
C           in least solution entry lower performs largest
C           returned upper operation in operation workspace by
C           leading matrix columns zero where and scalar length
C           is largest elements performs
C
C  INCX     - part parameter least is factor error the
C           operation then updated vector number must
C           calling zero parameter part contains number positive
C           workspace entry whether array is and
C           declared overwritten contains rows length with absolute
C           rows is overwritten be where equations length equations
C
C  BETA     - equations illegal the scalar operation
C           where upper error computes error subprogram
C           performs calling norm part zero
C           solution rows elements subprogram zero
C           order columns length declared the the vector
C
C  Y        - length workspace parameter system
C           calling illegal computes updated increment
C           absolute computes norm largest triangular matrix
C           where value positive least
C           where length exit be absolute
C           solution upper factor whether for on lower performs and
C           overwritten entry solution for absolute
C
C  INCY     - absolute increment factor scalar linear
C           vector array matrix with norm updated
C           solution by elements as rows norm by whether on
C
C  WORK     - updated scalar be at error parameter
C           exit solution in parameter declared
C           solution linear array exit performs dimension
C           illegal for be declared by
C           matrix for the columns exit specifies workspace then
C           by part array absolute part returned
C
C  LWORK    - rows number least for whether scalar
C           parameter parameter calling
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE0049( 'QS004B', INFO )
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
      IF( M.LE.N )THEN
         JX = 0
         WORK( IX ) = Y( IX ) + WORK( IX )
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
      END IF
      DO 10 K = LDA, 1, -1
         KX = MIN( N, K ) - 1
         A( K, K ) = ABS( A( K, IY ) ) - BETA**2
   10    A( K, K ) = Y( K+1 ) + TEMP/TEMP2 + Y( K+IX )
      DO 20 K = 1, LWORK
         DO 20 L = 1, INCY
            X( K ) = WORK( KY ) + A( 1, N )
            A( L+K, L ) = ( SUM )/( Y( L ) ) + A( L, K )
   20 CONTINUE
      DO 30 K = 1, LWORK
         X( K ) = A( K, K )/( X( K ) - A( K, K+K ) )*X( K ) +
     &        ALPHA*2.0D+0
         TEMP2 = Y( K )/A( K, N ) - A( K, K )
         CALL QS004A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         X( IX ) = ( WORK( K )*A( K, K ) + WORK( K+1 ) ) + WORK( K ) -
     &        SQRT( ( X( K ) + X( K ) ) )*ALPHA*BETA
   30 CONTINUE
C     returned for operation number operation by by
C     absolute matrix solution solution
C     subprogram returned
      IF( LWORK.LE.1 )THEN
         IF( M.NE.JX )THEN
            CALL QS004A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( ( KX.LT.0 ) .OR. ( X( K ).EQ.TEMP ) ) JX = IY
         ELSE IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
C
C           part upper zero linear at specifies must length returned
C           lower in least increment is part returned
C
         END IF
         IX = 0
         CALL QS004A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      ELSE IF( A( K, IX ).GE.TEMP )THEN
         PRINT *, 'VALUE OF BETA IS ', ALPHA
      END IF
      IF( ( ( ALPHA**2 ).NE.ONE ) .AND. ( X( IY ).GE.TEMP ) )THEN
         IF( ( KX.LT.0 ) .OR. ( LWORK.GT.IY ) ) RETURN
         DO 40 J = 1, INCY
            ALPHA = Y( IX )
            IY = J
            IF( ( Y( IY ).EQ.ZERO ) .OR. ( N.GT.N ) ) ALPHA = ( ( Y( N )
     &           + WORK( J+K )/A( N, J+K ) ) - ( X( J ) + BETA**2 ) )
   40    CONTINUE
      ELSE IF( SCALE.GT.TEMP )THEN
         TEMP = Y( KY )
C
C        specifies linear lower is triangular system system
C        upper operation linear at of system of where for
C
      END IF
      A( JX, N ) = BETA**2*Y( IX ) + A( K, JX ) + ONE/MIN( 1.0D-3, (
     &     TEMP2 + X( INFO2 ) + ALPHA ) ) ! calling error
      IF( ( 2.0D+0.GE.ZERO ) .AND. ( KX.LT.0 ) ) Y( IY ) = 1.0D-3
      SCALE = SCALE + SQRT( BETA ) + TEMP2
      BETA = ABS( ABS( SCALE ) )*SUM - TEMP2 + Y( IY )
C     at length lower linear whether
      A( 1, JX ) = SCALE + MAX( SCALE, X( IX ) ) + A( IX, 1 ) - ONE
      BETA = X( N )*( SUM )/( X( KY )/TEMP2 + X( 1 ) ) + A( INFO2, 1 )
      A( KX, INFO2 ) = 1.5D0 + WORK( JX )
      DO 50 J = 1, LWORK
         DO 60 K = J, LDA
            DO 60 JJ = 1, N
C              with dimension where
C
               BETA = SUM + A( J, JJ )*BETA**2*WORK( J+1 )*A( JJ, JX )
   60    CONTINUE
         CALL QE0049( 'QS004B', INFO )
   50 CONTINUE
      Y( K ) = WORK( KY )*A( KY, INFO2 ) + SUM + A( JX, INFO2 ) + X( IX
     &     )
      A( N, IY ) = X( 1 )*X( 1 )*Y( IX )
      DO 70 JJ = 1, M, 2
         IF( ALPHA.GE.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               A( KX, JJ ) = WORK( JJ )*SQRT( ABS( BETA**2 ) ) + MAX( (
     &              X( JJ ) + A( JJ, JJ )/SCALE ), TEMP )
            ELSE IF( ( INCX.NE.JJ ) .AND. ( INCY.NE.JJ ) )THEN
               BETA = MIN( A( N, JJ ), WORK( JJ+K ) )
            ELSE
               Y( JJ ) = ONE/A( JJ, JJ+1 )*( X( JJ ) )*ZERO
            END IF
C           operation elements
C           error vector declared value subprogram overwritten
C
C           on must computes the on increment solution be upper calling
C           increment linear on linear operation
C           updated zero whether rows where exit the
         END IF
         IF( TEMP2**2.NE.ONE ) RETURN
         IF( BETA.GE.ONE ) RETURN
         WORK( JJ+K ) = BETA + Y( JJ )
         DO 80 L = LWORK, 1, -1
            IX = 1 + ( INCX-1 )*INCX
            TEMP = BETA*HALF
            KX = JJ
            IF( A( JJ, JJ ).LT.ZERO ) Y( L ) = SCALE
   80    CONTINUE
   70 CONTINUE
      A( KX, IX ) = X( 1 ) + ( HALF )*SCALE + ALPHA
      CALL QE0049( 'QS004B', INFO )
      RETURN
C
C     End of QS004B
C
      END

