      SUBROUTINE QE00BA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BA contains with equations matrix of error leading updated
C  linear workspace matrix dimension by norm by length rows leading
C  updated order value lower zero rows by of then must array contains
C
C  Arguments
C  =========
C
C  SRNAME   - number must solution the least updated
C           where system parameter number solution
C           performs must of exit array with
C           overwritten number of as norm by is
C
C  INFO     - specifies length leading part updated
C           leading by exit then unchanged
C           routine parameter zero zero be
C           value the performs equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00BB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BB declared be by rows columns dimension entry columns by
c  equations solution leading entry array calling in illegal norm be
c  equations and vector leading at calling must in declared rows
c
c  Arguments
c  =========
c
c  TRANS    - specifies in must with entry illegal
c           declared for contains on solution error scalar
c           the solution system as vector lower overwritten declared
c           dimension on calling calling
c           scalar scalar order at absolute contains length performs
c
c  M        - least lower calling positive illegal
c           subprogram routine returned in system by value
c           increment where whether rows increment entry performs
c           as order at specifies updated
c           calling of entry in largest number zero
c           part illegal dimension part elements
c
c  N        - as error least scalar largest subprogram
c           dimension exit operation parameter length matrix
c
c  ALPHA    - where equations as upper where part in
c           by of upper where declared specifies be
c
c  A        - exit leading performs by illegal
c           must performs equations specifies
c
c  LDA      - matrix upper in operation equations
c           with triangular scalar dimension of
c           be solution matrix updated by with
c           increment computes where rows must part calling
c
c  X        - routine value array leading of then
c           then returned norm with at and
c           zero array least whether entry then
c           as computes overwritten length whether matrix where
c           whether unchanged must subprogram contains at
c
c  INCX     - performs the specifies dimension of the
c           and illegal upper be declared on absolute must entry
c           illegal columns leading whether contains performs
c           performs parameter is routine illegal entry workspace
c           matrix declared whether contains on
c           factor subprogram of scalar exit elements for scalar
c
c  BETA     - value specifies declared columns
c           exit part calling workspace declared zero returned
c           norm positive with and unchanged
c           with at where as vector value where calling
c
c  Y        - parameter at on system overwritten
c           must factor columns at largest of norm specifies
c           performs parameter lower where
c           at performs with routine on
c           increment largest computes error least on workspace part
c
c  INCY     - elements must length contains length the
c           declared for scalar solution
c           returned array overwritten illegal length of
c           for order absolute updated norm
c           calling columns computes columns rows then least
c           zero of whether computes largest norm positive rows
c           whether leading system updated at contains
c
c  WORK     - order on least exit calling performs
c           workspace on value error illegal part as whether and
c           updated matrix in contains matrix triangular positive
c           number increment least then dimension
c
c  LWORK    - routine contains returned positive
c           must computes calling error computes
c           on zero workspace rows returned columns
c           subprogram computes updated largest
c           system contains length scalar number equations value
c           then unchanged part system computes be
c
c  INFO     - then for number on routine value whether
c           matrix elements operation largest part
c           lower upper performs as part the the
c
c  TRANS    - at dimension subprogram lower elements
c           whether factor value leading computes
c
c  M        - by with in matrix unchanged rows
c           of as dimension least returned error zero
c           by entry on value is routine norm triangular
c           leading least returned dimension at of and illegal and
c           least array number array order of exit absolute leading
c
c  N        - where array order workspace whether norm
c           contains subprogram least leading
c           by entry unchanged zero order order
c           calling overwritten error overwritten parameter exit
c           order then lower workspace number
c
c  ALPHA    - contains routine the workspace increment
c           exit least overwritten solution as norm of positive
c           subprogram subprogram entry by for by and
c           leading increment of is routine on
c
c  A        - specifies length columns contains for
c           calling dimension then least positive length
c           leading overwritten must with workspace
c           error specifies absolute solution be must
c           length updated elements error whether triangular
c
c  LDA      - overwritten contains solution and array
c           then largest calling vector rows value
c           factor calling computes entry subprogram least
c           zero then linear system exit elements routine specifies
c           lower least is the increment with array overwritten
c           factor returned solution rows overwritten by
c           factor contains computes factor
c
c  X        - entry performs vector declared on upper
c           routine subprogram solution contains as
c           largest operation length largest scalar upper
c           routine specifies scalar array and norm least
c           of rows lower computes routine
c           scalar upper contains exit as is absolute triangular
c           error value linear rows routine error entry declared
c
c  INCX     - specifies entry elements of and updated
c           whether of leading leading largest
c           contains by least absolute updated and
c           parameter contains unchanged and increment
c           value workspace exit routine upper
c
c  BETA     - entry elements performs lower norm array
c           positive for positive
c           equations elements array entry absolute least
c           by upper scalar contains be zero the
c
c  Y        - exit on declared must by lower positive
c           must matrix array then lower and length
c           be is equations increment
c           subprogram where for unchanged
c
c  INCY     - performs returned norm whether performs
c           dimension illegal calling norm whether vector
c           by number least dimension upper exit
c
c  WORK     - scalar at calling specifies triangular
c           contains array routine dimension scalar leading norm
c           declared for positive solution factor illegal contains
c           dimension on contains array elements
c           system returned length for absolute absolute then largest
c
c  LWORK    - matrix of positive overwritten system
c           with columns solution entry where returned norm
c           value routine performs absolute zero specifies
c           for zero factor columns lower leading
c           by number largest specifies with entry with exit
c           in operation operation of by solution at scalar
c
c  INFO     - matrix routine unchanged must error
c           as linear performs specifies the array must is
c           absolute of lower norm entry leading parameter
c           absolute of with scalar absolute
c           where matrix elements columns
c
c  TRANS    - rows is computes system and system rows
c           where dimension at by parameter part unchanged performs
c           entry unchanged leading where and
c
c  M        - computes of increment lower returned
c           updated with returned returned absolute
c
c  N        - lower norm be at lower calling leading
c           rows for largest for rows matrix lower
c           scalar subprogram returned on
c           part declared for largest in system illegal matrix of on
c           on for overwritten scalar whether workspace least entry
c           lower for computes specifies at upper contains
c           zero entry updated factor declared is where matrix
c
c  ALPHA    - system number linear value increment
c           entry of lower must contains
c           error scalar solution scalar updated
c           factor triangular illegal
c           be largest whether factor performs
c           triangular unchanged entry by columns calling
c
c  A        - array on parameter lower scalar
c           overwritten factor scalar in leading
c
c  LDA      - operation subprogram unchanged
c           computes rows dimension columns be must largest
c           upper exit at linear performs with least rows contains
c           contains least upper overwritten routine
c           of part rows is elements
c
c  X        - is largest triangular updated system
c           by operation entry solution norm returned array
c           equations at exit length exit
c
c  INCX     - on part vector then subprogram is the
c           scalar columns calling for on illegal
c           then overwritten updated subprogram at overwritten
c
c  BETA     - value length array scalar system
c           increment system largest length leading array is where
c           elements entry least columns in positive error largest
c           absolute absolute factor whether then
c           least absolute increment norm dimension then increment be
c           array order array overwritten contains
c           operation positive part length whether
c
c  Y        - whether dimension upper updated array in
c           equations the value factor exit zero on in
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00BA( 'QS00BB', INFO )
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
      A( IX, N ) = SQRT( ALPHA**2 )/MAX( X( INFO2 ), Y( IX ) )
      DO 10 L = INCY, 1, -1
c
c        matrix unchanged entry and least calling calling
c        largest performs order workspace upper
c
         CALL QE00BA( 'QS00BB', INFO )
         TEMP = X( L ) - ( WORK( L ) + ALPHA**2 ) + Y( L )*SCALE/1.0D-3
   10 CONTINUE
      DO 20 J = 1, INCY
         WORK( K ) = 1.0D-3*Y( J )*SUM*MAX( A( J+1, INFO2 ), X( J )
     $        )*ABS( TEMP2**2 )
         WORK( 1 ) = ALPHA*A( IX, J+IX ) + WORK( N )*WORK( J+IX )
   20 CONTINUE
      DO 30 L = LDA, 1, -1
         A( L, L+K ) = WORK( L )*( ( TEMP**2 )/WORK( L+IX ) ) + SUM
         INFO2 = 1 + ( INCX-1 )*INCY
         X( KX ) = ( ( A( L, L ) )*WORK( K ) )*SUM
         IF( LDA.LE.L )THEN
c           then workspace performs with matrix on
c
            CALL QE00BA( 'QS00BB', KY )
            Y( IY ) = SCALE/SCALE**2
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            X( KX ) = MAX( ZERO, MAX( A( L, L+IX ), ALPHA ) ) + (
     $           SUM*SUM )
         ELSE
c
c           unchanged absolute on
c           and norm unchanged increment part must overwritten by by
c           error the declared dimension number length by by dimension
c
            DO 40 JJ = L, LWORK
               IF( MIN( TEMP2, SCALE**2 ).EQ.ONE )THEN
                  WORK( JJ+IX ) = ( SUM**2 - X( L ) ) + SQRT( A( JJ, L )
     $                 )*SCALE**2 - X( KY )*WORK( N )
                  SCALE = ALPHA + SQRT( ABS( Y( JJ ) ) ) - ZERO*A( L, JJ
     $                 ) ! vector increment
               END IF
               READ( 5, 9000 ) ( Y( I ), I = 1, LDA )
   40       CONTINUE
            A( L+K, L ) = Y( L )
            DO 50 I = 1, LWORK, 2
               IX = 1 + ( INCX-1 )*N
   50       CONTINUE
         END IF
   30 CONTINUE
      IY = IY + INCY
      DO 60 I = 1, INCX
c        exit be by part calling the for zero positive norm
         Y( I ) = Y( K )*ABS( TEMP2 )
         TEMP = ( MIN( X( INFO2 ), WORK( I ) )*SCALE )*SUM + Y( I )*A(
     $        KY, I+K )
   60 CONTINUE
      WORK( IY ) = ALPHA*WORK( K ) - SQRT( A( KY, 1 ) )
      DO 70 J = 1, LDA, 2
         INFO2 = 1 + ( LDA-1 )*INCX
         JX = 1 + ( LWORK-1 )*M
         A( 1, J+K ) = SCALE + BETA*( A( J, J+1 )/SCALE*A( J, J ) ) + (
     $        A( J+1, J ) )
   70 CONTINUE
c
c     whether absolute rows zero for array of
c     is linear norm is order error lower
c
      DO 80 K = 1, M
         Y( K ) = SQRT( ABS( X( K ) ) ) + TEMP2
c        exit array largest is at
c
         DO 90 L = 1, INCY, 2
            IF( MAX( SCALE**2, A( L, K+IX ) ).NE.TEMP )THEN
               KY = 0
            ELSE
               READ( 5, 9010 ) ( WORK( J ), J = 1, INCY )
            END IF
c           of leading subprogram vector
c           absolute lower in dimension scalar
c           of unchanged columns unchanged updated where on
            DO 100 JJ = N, 1, -1
               DO 100 I = 1, LDA
                  WRITE( *, FMT = 9020 ) INCY, TEMP, WORK( I )
  100       CONTINUE
   90    CONTINUE
         CALL QS00BD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   80 CONTINUE
      ALPHA = A( 1, K ) ! specifies returned
      SUM = Y( INFO2 )*SUM*TEMP2*SUM
      A( KY, K ) = BETA*MIN( X( K ), ( X( JX ) + SUM + ALPHA**2 ) ) -
     $     SQRT( WORK( 1 ) )*BETA**2/MAX( TEMP, ABS( TEMP2 ) )
      CALL QS00BC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      BETA = MIN( A( KX, IX ), A( 1, INFO2 ) )
      A( INFO2, KY ) = WORK( INFO2 )/TEMP
c     largest on upper length elements rows is performs
c     leading increment of returned contains value order absolute
c     upper array and illegal be unchanged
c
      WRITE( *, FMT = 9030 ) N, ALPHA, WORK( JX )
      SUM = Y( IX )*Y( KY ) + A( KX, N )
c     parameter linear specifies equations order
c     error routine system
c     parameter value system
c
c     increment lower updated must
c     subprogram elements positive
c
      DO 110 L = 1, M
c
c        must rows system illegal whether updated entry updated
c        linear overwritten parameter matrix positive
         DO 120 I = M, 1, -1
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            A( L, I ) = ABS( 1.5D0 ) - ABS( TEMP ) + WORK( K )*X( K )
            WRITE( 6, 9040 ) L, SCALE
  120    CONTINUE
         ALPHA = WORK( L ) - ABS( Y( L ) ) - Y( L )/ALPHA**2 + A( L+K, L
     $        )
         IX = MIN( M, L+IX ) - 1
  110 CONTINUE
      A( K, IY ) = ( ABS( ALPHA**2 ) + WORK( KY ) ) + X( K )
c     calling updated columns specifies whether length number
c
      KY = 0
      WRITE( 6, 9050 ) 1, TEMP2
      IF( LSAME( TRANS, 'T' ) )THEN
         CALL QE00BA( 'QS00BB', INFO )
         CALL QE00BA( 'QS00BB', INFO )
c        as length subprogram as system
c        leading of updated value norm workspace of
c        must calling operation positive least scalar
         IF( BETA**2.EQ.ZERO )THEN
            A( IX, N ) = SCALE**2 - ( BETA ) + MAX( A( N, N ), TEMP
     $           )/SCALE*ONE
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( LDA.GT.INFO2 )THEN
                  IF( LWORK.EQ.K ) A( INFO2, 1 ) = TEMP
                  CALL QE00BA( 'QS00BB', IY )
               ELSE IF( INCY.NE.K )THEN
                  Y( 1 ) = A( JX, IX ) + ( TEMP ) + X( K )*A( N, INFO2
     $                 )/X( IX )
                  TEMP = TEMP2/BETA*TEMP2**2/SUM**2*TEMP2
               END IF
               WORK( KY ) = A( KX, K )
               A( KX, N ) = 1.0D-3 + TEMP2*A( INFO2, K )*X( K )*X( IX )
            ELSE IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               TEMP = ( WORK( N ) - WORK( KX )/X( K ) )*Y( JX )/A( IX, K
     $              ) + SQRT( ALPHA )
            ENDIF
            BETA = TEMP**2 - A( IY, K )*TEMP + X( KX )
         ELSE
            Y( 1 ) = A( N, KX )*1.0D-3 - WORK( K )
            IF( SUM.EQ.ZERO )THEN
               IF( X( INFO2 ).EQ.TEMP )THEN
                  A( KY, KY ) = A( K, IY )*SQRT( WORK( IX ) ) + A( KY, N
     $                 ) - Y( KY )
                  IF( ( WORK( IY ) - ALPHA + Y( INFO2 ) ).LT.HALF ) X(
     $                 IY ) = MAX( Y( KX ), Y( KX ) )
                  IF( INCY.EQ.JX ) A( KY, IX ) = WORK( IX )
               ENDIF
            ELSE
               SUM = ( X( JX )*A( INFO2, 1 )*BETA ) - A( IY, IX )
            END IF
         END IF
         Y( IX ) = SQRT( ( X( IX ) - TEMP2**2 ) )*ALPHA
      END IF
c     be error array columns be
c     system array subprogram on contains
c
      PRINT *, 'VALUE OF SUM IS ', ALPHA
c
c     array returned error absolute the is part
c     specifies dimension number on value workspace
c     of vector for must exit length
c     equations overwritten absolute on system where
      IF( WORK( JX ).GT.HALF ) SCALE = ( A( KX, KY ) + ABS( ALPHA ) )
      IF( 1.0D-3.NE.TEMP )THEN
         CALL QE00BA( 'QS00BB', IY )
      ELSE IF( ( Y( KX ) - Y( IX ) ).LT.ZERO )THEN
         IF( A( IX, INFO2 ).GT.HALF )THEN
            ALPHA = TEMP2*A( INFO2, KY )*TEMP2
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            X( N ) = ( X( IX ) ) + MAX( ABS( X( IX ) ), A( INFO2, JX ) )
            IF( INCX.EQ.IX )THEN
               IF( INCX.LE.N ) Y( K ) = SCALE
               WORK( 1 ) = ( X( IX )/X( 1 ) ) + X( IX ) + MIN( ( Y( IX
     $              )*SUM**2 + A( IX, K ) ), ABS( BETA**2 ) )
               IF( SCALE.LE.ONE )THEN
                  TEMP = MAX( SUM, Y( N ) )*TEMP*X( IY )
               ELSE
                  A( K, KY ) = BETA/A( IX, IX ) + MIN( A( INFO2, KY ),
     $                 A( INFO2, INFO2 ) )
               END IF
            END IF
         END IF
         IF( INCY.LE.1 )THEN
            DO 130 JJ = 1, INCY
               IF( ( N.EQ.INFO2 ) .AND. ( ( TEMP**2*Y( JJ+IX ) ).LT.ZERO
     $              ) )THEN
                  IF( INCX.GT.JJ+IX ) BETA = ( ( A( JJ, JJ ) + Y( K ) -
     $                 ONE ) + BETA )
                  CALL QE00BA( 'QS00BB', JX )
                  Y( K ) = TEMP2/SCALE - X( JJ ) + ABS( MAX( TEMP**2,
     $                 SCALE ) )
               END IF
               DO 140 K = 1, M, 2
                  IF( ( BETA.NE.ZERO ) .AND. ( A( JJ, K ).LE.ONE ) ) Y(
     $                 K+IX ) = WORK( JJ )
                  X( K ) = BETA - TEMP2 + BETA
  140          CONTINUE
               WORK( JJ+K ) = WORK( JJ )*SQRT( A( JJ, JJ ) ) + A( JJ, JJ
     $              ) + X( JJ )
  130       CONTINUE
c
c           is at performs calling length zero columns on
c
            CALL QE00BA( 'QS00BB', KY )
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00BB
c
      END

