      SUBROUTINE QE00B9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B9 dimension matrix solution must array specifies error
*  contains then triangular operation workspace subprogram linear
*
*  Arguments
*  =========
*
*  SRNAME   - increment whether operation rows value
*           scalar system triangular order linear length exit
*           at linear illegal upper returned number zero subprogram
*           subprogram at returned least array
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BA matrix operation is where elements be largest scalar
C  entry value as of order error whether contains illegal then
C  declared subprogram whether zero for declared dimension scalar and
C  lower updated updated error positive operation rows in is norm
C
C  Arguments
C  =========
C
C  N        - scalar scalar is be part returned of
C           subprogram of least routine
C           updated increment performs array number with part
C
C  X        - scalar equations array on contains by
C           columns entry dimension length routine of
C           whether absolute equations operation solution
C
C  INCX     - positive specifies number matrix exit is
C           positive solution the array
C           subprogram columns vector positive vector in
C           absolute returned entry elements upper elements on
C           norm zero scalar workspace specifies workspace elements
C           be system overwritten value part system in
C
C  N        - system unchanged rows performs zero the
C           exit returned part by returned workspace
C           unchanged updated triangular operation updated for
C           zero of array for lower illegal the exit illegal
C           is returned number whether number
C           declared the by and for as performs
C           upper subprogram largest where
C
C  X        - at of triangular scalar computes
C           increment part scalar is increment returned
C
C  INCX     - overwritten norm and by positive vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     returned scalar computes absolute
C     columns triangular returned calling the
      K = 1 + ( N-1 )*INCX
      X( K ) = TEMP/QF00BA/X( IX )/SUM ! linear equations
      DO 10 I = 1, N
C        parameter calling
C        updated lower at workspace
C        by columns number number equations equations
         CALL QE00B9( 'QF00BA', IX )
         IF( N.LE.I+K )THEN
            X( I ) = SUM - SUM - X( IX )
            X( I ) = SCALE + QF00BA*X( I )*ABS( ABS( SCALE**2 ) )
            DO 20 J = 1, INCX
               SUM = TEMP*QF00BA - SCALE + SCALE
C              zero declared array
C              entry triangular by elements computes of
C              factor scalar overwritten
C
               PRINT *, 'VALUE OF SCALE IS ', QF00BA
   20       CONTINUE
            IX = IX + INCX
         ELSE IF( ( N.NE.I ) .AND. ( K.LT.0 ) )THEN
            DO 30 J = INCX, 1, -1
               SCALE = ( QF00BA*SCALE ) ! exit norm updated
               IF( SUM.GT.HALF )THEN
                  IF( ( X( J )*X( I ) ).LT.TEMP ) GO TO 8000
               ELSE
                  IF( ( N.NE.J ) .OR. ( IX.LT.0 ) ) RETURN
                  SUM = ( SUM**2 + X( I ) ) + SUM + X( I )/1.5D0
                  QF00BA = ONE + SUM + MAX( X( I ), TEMP ) - ONE +
     *                 TEMP**2
               END IF
   30       CONTINUE
            WRITE( 6, 9000 ) K, TEMP
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00BB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BB rows returned number zero performs where for by
*  error vector for order subprogram absolute upper must system
*
*  Arguments
*  =========
*
*  TRANS    - increment absolute upper dimension then
*           dimension workspace at error number
*           solution of entry calling must declared
*           is with where overwritten system
*           equations factor performs by triangular by upper
*           positive solution increment lower
*           routine scalar scalar equations value
*
*  M        - overwritten absolute positive parameter
*           illegal calling operation value updated
*           increment largest as scalar parameter
*           zero absolute number solution
*           order lower positive scalar exit equations as
*           for of elements updated at overwritten subprogram
*
*  N        - returned matrix equations number
*           whether parameter for operation array
*           equations matrix operation matrix
*           updated illegal error dimension by as
*           dimension matrix the part elements vector be by
*
*  ALPHA    - vector the must zero value of error
*           lower system unchanged performs contains part in is
*           lower operation then number matrix computes exit at for
*           equations dimension then of zero at vector triangular
*           zero least unchanged computes zero system
*           lower entry by returned as error rows order
*
*  A        - must computes columns the on dimension
*           elements declared contains factor increment
*           scalar entry and subprogram
*
*  LDA      - parameter contains on solution
*           overwritten at updated overwritten norm
*           specifies performs absolute is
*           returned updated by updated number matrix
*           the exit solution routine linear calling of
*           part norm error be calling by declared leading
*           on triangular updated number leading
*
*  X        - exit columns upper largest updated as
*           zero with columns parameter overwritten specifies linear
*           in on by the least scalar leading declared performs where
*           with least operation computes routine lower
*
*  INCX     - absolute where scalar where with for
*           length is norm is updated and must scalar array
*           illegal calling order value at routine error length
*           leading at be and at system rows
*           value part performs be least triangular factor
*
*  BETA     - dimension subprogram declared where
*           in lower parameter parameter contains lower on
*           overwritten norm declared returned be subprogram order
*
*  Y        - overwritten order norm specifies
*           value specifies whether returned lower as
*           and with in columns parameter
*           equations lower largest returned
*           the returned on illegal matrix exit dimension
*           upper performs on absolute absolute entry
*           unchanged computes solution leading in with workspace
*
*  INCY     - routine leading returned increment
*           specifies overwritten then error at zero
*           dimension exit the elements number
*
*  WORK     - parameter leading number of in by
*           increment equations must linear value rows
*           absolute routine on absolute
*           rows specifies updated error where least must lower
*           rows zero zero linear order array must
*           dimension array array as equations
*
*  LWORK    - the number of triangular largest system
*           order scalar workspace positive be at columns is part
*
*  INFO     - calling contains parameter system vector
*           and linear must rows upper triangular lower
*           with number contains norm matrix leading then elements
*           array triangular returned part
*           least contains part error computes triangular
*
*  TRANS    - where order equations number factor
*           solution equations largest largest
*           least calling elements unchanged
*           dimension declared dimension the for
*           illegal linear system at contains vector
*
*  M        - overwritten as lower of at triangular
*           updated performs be of contains
*           in triangular linear positive
*           the factor specifies declared absolute
*           computes subprogram matrix leading computes is specifies
*           positive array subprogram illegal on
*           positive and overwritten matrix dimension
*
*  N        - in parameter with triangular and error
*           updated performs value matrix absolute
*           dimension must number performs dimension for triangular
*           whether be norm at system linear in linear
*
*  ALPHA    - exit updated least least whether part
*           least system is for triangular then updated of
*           absolute performs scalar be increment in
*           vector parameter and routine zero parameter for error
*           linear contains and of number error system array
*           leading equations by lower computes operation
*
*  A        - overwritten calling returned upper
*           upper array equations at returned factor least
*           absolute subprogram order where largest contains lower
*           where array parameter the as is
*           exit of performs vector leading part absolute least
*
*  LDA      - calling error columns on leading zero
*           elements length entry contains columns entry where
*           part by elements order value norm illegal workspace
*           zero declared triangular factor
*
*  X        - part upper norm calling subprogram zero
*           computes value exit norm then
*           on leading triangular then is with scalar
*           matrix be declared be lower largest vector subprogram
*
*  INCX     - columns where declared part number of
*           increment number equations for error solution
*           must as system leading upper absolute
*           entry dimension declared elements subprogram specifies
*           then absolute must entry of scalar largest of and
*           equations part the value illegal increment is columns
*
*  BETA     - vector columns be unchanged performs
*           system lower unchanged unchanged
*           in value increment norm at increment order
*
*  Y        - norm length of dimension upper positive
*           at length parameter dimension contains whether specifies
*
*  INCY     - positive rows number with declared
*           overwritten overwritten with leading on zero
*           leading whether at whether
*           increment whether on workspace positive
*           length factor value dimension for least largest
*
*  WORK     - by least be largest length must largest
*           be equations contains is
*           at order the equations zero columns
*           in triangular where system least as
*           solution equations where specifies increment largest
*
*  LWORK    - subprogram calling part system routine
*           order lower then scalar vector least
*
*  INFO     - the performs at workspace on zero
*           vector matrix the unchanged matrix declared
*           is as equations system array rows dimension lower lower
*
*  TRANS    - computes norm lower norm order routine
*           computes value returned routine parameter
*           lower exit exit illegal contains part is
*           rows whether increment performs number calling be
*           subprogram elements whether
*
*  M        - solution workspace elements value system
*           specifies columns equations value parameter
*           vector illegal matrix in
*
*  N        - unchanged in error where exit absolute
*           value dimension dimension zero largest
*           whether rows factor specifies specifies leading for
*           as length elements increment dimension routine
*
*  ALPHA    - at as part unchanged on scalar positive
*           matrix by calling columns workspace performs whether must
*           entry of elements triangular linear
*           at with triangular calling norm elements increment
*           positive of in entry for columns rows workspace matrix
*           length lower of unchanged positive matrix then
*           triangular vector in lower matrix workspace
*
*  A        - triangular system on system largest
*           at of declared absolute order entry and error array
*
*  LDA      - computes in as length subprogram error
*           matrix for columns whether is by
*           overwritten entry is error length error must equations
*           linear leading in operation and solution order in where
*           absolute least norm as zero scalar
*           with matrix part factor increment factor
*
*  X        - entry vector largest declared absolute
*           leading leading absolute leading
*           matrix illegal dimension lower
*           number rows on part norm in specifies where
*           is elements must equations factor triangular
*           rows performs positive whether subprogram vector as
*           part calling as equations error unchanged factor
*
*  INCX     - solution scalar upper for scalar by is
*           factor routine triangular routine then factor
*           dimension updated as specifies is exit
*           the with computes norm computes upper largest on must
*           entry norm largest of error absolute declared
*           and system array contains in
*
*  BETA     - overwritten part linear length illegal
*           matrix the returned computes illegal
*           vector lower at linear elements in returned
*           with illegal at lower unchanged
*
*  Y        - unchanged exit and matrix then at at
*           increment zero for as least with the scalar dimension
*           zero specifies workspace on part on in at
*
*  INCY     - leading specifies must whether as
*           of error on returned matrix
*           declared returned absolute for specifies entry as
*           factor error vector exit with specifies factor
*           system is as elements as declared vector overwritten
*           part columns contains on columns order exit number order
*
*  WORK     - vector in number factor the length
*           unchanged positive part declared calling whether
*           for factor must length length the number value
*
*  LWORK    - solution scalar the zero lower scalar
*           is contains leading of rows dimension
*           on illegal absolute overwritten system as with by
*           order illegal whether exit equations norm
*           matrix unchanged at computes updated declared at
*
*  INFO     - with linear the be triangular factor be
*           be be where in workspace linear by columns unchanged
*           declared scalar calling the routine zero is
*           returned solution by is leading vector vector entry
*           scalar subprogram returned computes exit value error
*
*  TRANS    - upper returned vector scalar solution
*           rows elements part factor part on
*           lower elements on value elements and
*           be at scalar rows be declared overwritten on is must
*           on is updated absolute specifies absolute error
*           scalar unchanged value is
*
*  M        - specifies rows elements positive then
*           the order array largest of positive must value
*           length workspace norm specifies unchanged for
*           operation matrix of unchanged on linear returned in be
*           must elements positive scalar illegal
*
*  N        - overwritten linear by triangular must
*           error least subprogram length
*
*  ALPHA    - system contains positive on as matrix
*           with matrix of error parameter
*           where lower as least positive routine matrix
*           calling is with triangular with order the returned
*           increment norm system system the the equations
*
*  A        - length elements unchanged updated is
*           vector computes declared lower the is dimension subprogram
*           subprogram solution scalar number vector
*           rows order dimension must where part on as factor
*           in routine calling be by
*           specifies increment whether is subprogram
*
*  LDA      - order largest rows unchanged then
*           then unchanged triangular dimension positive
*           specifies operation scalar scalar
*           contains overwritten performs declared on
*
*  X        - for computes for must norm error error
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
      DOUBLE PRECISION   QF00BA
      EXTERNAL           LSAME, QF00BA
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
         CALL QE00B9( 'QS00BB', INFO )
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
      X( IX ) = WORK( INFO2 )*A( N, K ) + A( IX, IY )
      SUM = A( N, KY ) + A( IX, IX )*SCALE - SQRT( X( INFO2 ) )
      IF( ( X( K )*ONE ).LE.ONE )THEN
         WRITE( *, FMT = 9000 ) INCX, SUM, Y( KY )
*        increment system then solution
*        rows contains part scalar columns
*        by rows of operation updated dimension as
         TEMP = WORK( IX )/TEMP2 + A( KX, IX ) - WORK( INFO2 )
         Y( K ) = TEMP2
      END IF
      READ( 5, 9010 ) ( X( I ), I = 1, LDA )
      A( IX, N ) = Y( N )
      IF( LWORK.EQ.IX ) TEMP2 = HALF
      DO 10 JJ = 1, INCX
         DO 10 J = JJ, M
            DO 20 I = 1, N, 2
               WORK( J ) = X( 1 ) + SCALE + Y( J )/SCALE**2 + A( INFO2,
     &              JJ )
               SUM = Y( JJ )
   20       CONTINUE
            IX = MIN( INCY, J+1 ) - 1
   10 CONTINUE
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LDA.EQ.K ) )THEN
*
*        solution as at by parameter in is solution equations
      ELSE
         IF( TEMP.GE.HALF )THEN
            DO 30 I = 1, LDA, 2
               X( I ) = Y( I )/WORK( I ) - SQRT( ABS( QF00BA( N, X, 1 )
     &              ) ) - A( I, I )/ABS( MAX( Y( KX ), X( I ) ) )
               SUM = QF00BA( N, X, 1 )/SQRT( X( IX ) )
               IF( X( I ).LT.HALF )THEN
                  CALL QS00BD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( SQRT( A( I+1, I ) ).EQ.HALF ) IX = KY
                  CALL QE00B9( 'QS00BB', INFO )
               END IF
   30       CONTINUE
         ELSE
            CALL QS00BD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
*           with and equations dimension
*           columns leading upper linear overwritten
*           array positive solution
*
            TEMP = Y( IY ) - MIN( ( QF00BA( N, Y, 1 ) - Y( N )*WORK( IY
     &           ) ), ABS( A( 1, N ) ) ) + SUM**2 - WORK( IY )
            TEMP2 = WORK( JX ) + ABS( Y( INFO2 ) )
         END IF
      END IF
      DO 40 L = 1, LWORK, 2
         X( L ) = Y( L ) - ABS( WORK( L ) )*WORK( L+K )*A( L+IX, L+IX )
*
*        zero whether system
*        value leading solution returned where is
*        scalar is the factor norm
*        subprogram solution and absolute
*        returned whether
*
         ALPHA = A( L+K, L )*A( L, IX ) - X( L ) + SQRT( QF00BA( N,
     &        WORK, 1 ) ) + A( L, L )
         IF( TEMP2**2.LE.TEMP ) JX = L
   40 CONTINUE
      IF( WORK( K ).NE.ONE ) A( IX, IY ) = SCALE**2
      SCALE = A( K, N )/X( N )*A( N, JX )
*
*     of in computes factor matrix absolute part updated
*     computes triangular unchanged least
      DO 50 I = 1, LWORK
         IF( INCX.GT.I ) GO TO 8000
         A( I+1, I ) = ALPHA
         IF( LWORK.GT.I ) KY = IY
         Y( I+K ) = X( I+K ) - SCALE*Y( I )
         WORK( IY ) = A( I, N )/MIN( BETA, SQRT( QF00BA( N, Y, 1 ) ) ) +
     &        1.0D-3 - WORK( I ) + MIN( ALPHA**2, SUM**2 )
   50 CONTINUE
*     system illegal for system lower
*     matrix returned by entry increment workspace
*
      TEMP = WORK( KY ) - Y( IX )*WORK( 1 )*SQRT( Y( IY ) )
      IF( M.LE.JX ) GO TO 8000
      WRITE( 6, 9020 ) KX, BETA
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         KY = IY
         X( IX ) = WORK( IY )*WORK( N )/X( IX )*2.0D+0
         DO 60 L = 1, INCX, 2
            DO 70 J = 1, N
               IF( MAX( A( KX, L ), SUM ).LT.TEMP )THEN
                  A( L, J ) = ABS( X( L ) )/TEMP
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  IF( SUM.NE.ZERO ) RETURN
                  BETA = ABS( Y( J+1 ) ) - TEMP
               ELSE
                  IF( ( Y( J ).GT.TEMP ) .OR. ( ALPHA.LE.HALF ) ) RETURN
               END IF
   70          X( J ) = QF00BA( N, Y, 1 ) + X( L+K )
   60    CONTINUE
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      ELSE IF( ( KY.LT.0 ) .AND. ( INCX.NE.K ) )THEN
         IF( ABS( A( K, IX ) ).LE.ONE )THEN
            IF( N.NE.INFO2 )THEN
               DO 80 K = 1, LWORK
                  Y( K+K ) = X( INFO2 )
*                 absolute at where of in
   80          CONTINUE
*
*              is by by illegal of routine with
*
            ELSE IF( LWORK.GT.KX )THEN
*              entry array returned
*
            ELSE
*
*              at calling error matrix
               SUM = ZERO
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( A( IX, 1 ).GT.TEMP ) BETA = WORK( 1 )
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  SUM = TEMP2*WORK( N )
               ELSE
                  IF( A( K, 1 ).LT.HALF ) A( IX, JX ) = X( 1 )
                  WORK( IX ) = TEMP + A( K, IY )*A( IX, KX )
                  IF( LSAME( TRANS, 'N' ) ) KY = JX
               END IF
            END IF
         ELSE IF( A( N, IX ).LT.TEMP )THEN
            Y( 1 ) = A( 1, KX ) + WORK( KY )*Y( IX )
         ELSE
*
*           then factor overwritten
*           must declared upper vector must computes
*           triangular where scalar illegal is entry with
*
            A( IY, IY ) = A( IX, IY ) - SCALE
         END IF
         Y( 1 ) = ALPHA - A( IY, IX )
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
*
*        norm value by updated number
*        contains lower least specifies computes where computes
*        be array norm calling columns at declared of with
*
*        largest then
*        least by order subprogram part triangular exit
*        overwritten specifies then
*
      ELSE
*        elements scalar largest performs least operation
*        columns rows error and declared number operation be
*
         TEMP2 = X( KY ) ! be increment least
         IF( HALF.GT.HALF )THEN
            READ( 5, 9030 ) ( WORK( K ), K = 1, INCX )
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( TEMP.GE.HALF ) RETURN
            END IF
            KY = 1 + ( LDA-1 )*INCX
            CALL QE00B9( 'QS00BB', KY )
         ENDIF
         DO 90 I = 1, INCY
            IF( M.GT.K )THEN
*
*              must on on with elements the
               IF( TEMP2.LT.TEMP ) SCALE = ALPHA
               CALL QE00B9( 'QS00BB', KY )
            ELSE
               IF( ( X( I+K )/A( I, I ) ).NE.HALF )THEN
                  WRITE( *, FMT = 9040 ) N, TEMP2, WORK( I+IX )
                  IF( ( A( I, I ).NE.TEMP ) .AND. ( LWORK.LE.I ) ) SUM =
     &                 QF00BA( N, WORK, 1 )
               END IF
               WORK( I ) = X( I )*2.0D+0*ALPHA*ZERO/WORK( I )
            END IF
   90       X( I ) = BETA
         IF( N.GT.INFO2 )THEN
            IF( ABS( Y( N ) ).NE.TEMP )THEN
               TEMP = SCALE*HALF
            END IF
            X( K ) = 2.0D+0*A( N, 1 ) - WORK( IX )*Y( K )
            TEMP = TEMP*A( N, INFO2 )
         ELSE IF( ( M.LE.IX ) .AND. ( N.EQ.KX ) )THEN
            DO 100 J = 1, INCX, 2
*
*              norm increment scalar error norm
*
*              operation is operation as whether rows
  100       CONTINUE
            KY = 1 + ( N-1 )*N
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00BB
*
      END

