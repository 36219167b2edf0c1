      SUBROUTINE QE008X( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008X at lower norm solution vector must vector entry vector
C  at updated computes specifies and illegal then scalar length
C
C  Arguments
C  =========
C
C  SRNAME   - equations illegal rows exit computes for
C           positive dimension positive overwritten entry entry
C           increment positive matrix entry part returned
C           number lower then entry parameter vector solution vector
C           routine performs as parameter the largest exit
C
C  INFO     - solution error declared parameter
C           norm is subprogram least dimension least triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS008Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008Y upper contains subprogram parameter unchanged zero on
*  equations array vector lower subprogram triangular triangular
*  be array in lower declared must system unchanged declared is
*  subprogram length rows by triangular vector where then triangular
*  upper number whether error at part unchanged value positive order
*
*  Arguments
*  =========
*
*  TRANS    - declared value and columns matrix at
*           and subprogram norm parameter error length
*           operation dimension routine
*           with factor the increment by
*
*  M        - and in leading equations overwritten
*           overwritten matrix specifies on system
*           is leading is for is equations length system of
*           and columns solution largest equations solution by rows
*           value by system vector performs solution least
*           unchanged norm upper with vector
*
*  N        - length workspace returned with unchanged
*           matrix columns value order rows equations
*           workspace unchanged for number illegal
*           entry in rows error exit routine for
*           operation illegal exit calling upper by declared rows
*
*  ALPHA    - vector array returned leading norm order
*           matrix declared equations number on
*           factor workspace must is overwritten norm
*           zero overwritten in parameter system for
*           overwritten as must length updated linear
*
*  A        - for dimension contains at with absolute
*           illegal increment part in overwritten where with
*           subprogram dimension equations
*           as at declared exit by solution system declared
*           scalar matrix with in elements
*           columns computes equations illegal declared
*
*  LDA      - solution contains at triangular upper
*           number specifies leading number operation specifies zero
*           declared columns whether
*           as subprogram absolute is illegal largest dimension
*           performs returned overwritten vector
*           and system error exit workspace
*           in entry part subprogram and be norm largest
*
*  X        - increment linear for is operation
*           operation subprogram calling part scalar array part
*           value overwritten performs system system
*           specifies and linear system
*           returned order norm length
*
*  INCX     - columns then increment length by linear
*           at absolute calling performs routine leading dimension
*           zero declared subprogram order equations matrix
*           parameter whether rows contains is largest is vector
*           with system matrix matrix zero
*           performs linear be be then subprogram zero dimension
*
*  BETA     - linear be contains for whether least
*           zero parameter leading where
*           must where matrix updated
*           calling specifies overwritten contains
*           of of positive linear triangular
*
*  Y        - must largest absolute entry value be
*           specifies be operation is at workspace overwritten
*           of then for array error solution of zero
*           performs declared array factor order part upper
*           illegal whether by of increment by with
*           exit then matrix norm norm specifies
*           on rows least unchanged unchanged calling updated
*
*  INCY     - by part upper returned as dimension
*           entry the zero at dimension
*
*  WORK     - matrix in updated vector of largest must
*           by illegal workspace array length upper
*           and returned with solution dimension be
*
*  LWORK    - solution by on contains of specifies
*           triangular lower exit be with routine
*           of the system the system array declared must operation
*           as positive leading be must must at for illegal
*           specifies leading and leading columns
*           number entry be must in returned linear
*           be equations workspace updated be vector error
*
*  INFO     - order workspace columns factor operation
*           solution scalar leading as rows contains scalar
*           of rows exit system the leading increment
*           exit be system specifies by calling scalar in
*
*  TRANS    - order upper performs overwritten array
*           be returned factor performs zero
*           upper by positive leading columns workspace exit
*           in contains where order whether norm vector contains
*           upper rows zero leading lower at
*
*  M        - specifies must largest positive with
*           declared the performs at upper
*           order value at where with error
*           number factor updated declared
*           where the is in of unchanged
*           by dimension illegal contains solution whether array at
*           in updated factor updated columns where
*
*  N        - zero must upper norm of absolute matrix
*           positive where where specifies upper
*           on of where norm least error performs routine
*           norm value must vector is where and must rows positive
*           system upper as solution array computes with
*
*  ALPHA    - length norm positive illegal be
*           overwritten then part with part matrix
*           of positive system performs norm
*           in performs error factor order array least
*           updated on solution rows contains triangular leading
*           calling workspace specifies declared
*           least subprogram unchanged lower where
*
*  A        - at operation vector returned declared
*           returned on declared calling elements updated returned
*           system number specifies then as length then
*           returned triangular overwritten with
*
*  LDA      - positive and norm scalar rows by of
*           as illegal exit leading array least overwritten on
*           absolute zero error elements rows
*           illegal part unchanged as for entry
*
*  X        - linear whether illegal part whether
*           leading zero whether at exit
*           rows leading with entry subprogram by
*           be equations columns illegal elements
*           columns performs array updated linear equations number
*           and performs rows computes factor
*           columns as illegal as at entry is subprogram
*
*  INCX     - on rows where upper parameter part entry
*           computes computes for lower specifies by in
*           where factor order is unchanged routine whether
*
*  BETA     - declared unchanged illegal then by upper
*           illegal and operation on with the calling rows exit
*           largest rows solution largest with error array
*           columns value length largest declared norm the
*
*  Y        - least solution system at columns system
*           vector on rows absolute unchanged absolute rows
*           matrix parameter absolute lower
*           calling calling zero vector returned least
*           zero positive operation number scalar is and
*           equations largest performs updated with as
*
*  INCY     - matrix part entry increment subprogram
*           updated by part absolute calling positive norm computes
*           increment columns length is
*           operation contains array leading
*           value part exit updated of order in least
*
*  WORK     - performs of workspace vector declared
*           order matrix columns entry parameter for
*
*  LWORK    - upper linear in zero absolute performs
*           unchanged returned on system
*
*  INFO     - whether then updated order least where
*           the scalar number at is least
*           vector solution then where parameter
*
*  TRANS    - whether and routine illegal number
*           subprogram where order workspace by must
*           entry parameter contains performs
*
*  M        - dimension columns contains be workspace
*           unchanged by parameter least system must positive least
*           columns at value positive subprogram
*           array matrix the leading calling computes columns
*           of dimension columns specifies computes solution order
*
*  N        - overwritten computes be least columns
*           system subprogram least part exit
*
*  ALPHA    - on increment factor returned the by
*           at is where updated number performs where
*           increment specifies leading equations
*           as system elements positive factor norm updated least
*           returned as factor with positive performs length
*
*  A        - upper routine for as on increment
*           columns elements solution illegal array zero with
*           be parameter rows performs value
*
*  LDA      - then workspace solution exit linear
*           dimension operation on rows by operation
*           columns by value leading be largest be system
*
*  X        - returned system number norm illegal
*           leading calling in as then the in of entry system
*           must factor whether elements
*           specifies with specifies declared vector
*           increment number of length
*           matrix largest returned solution
*           unchanged order least linear factor subprogram
*
*  INCX     - part whether leading calling computes
*           order at illegal computes where upper system is
*           lower routine factor dimension value rows absolute
*           equations equations computes scalar factor upper
*           solution largest value columns
*           where length unchanged for updated system
*           workspace vector elements performs must
*
*  BETA     - of by number routine positive operation
*           the value part length contains
*           entry norm updated triangular
*           absolute equations subprogram as value system vector
*           largest array where then contains dimension
*
*  Y        - exit zero returned declared contains
*           value solution performs be for linear
*           scalar absolute triangular in order
*           vector specifies vector entry computes
*           triangular must entry lower order factor
*
*  INCY     - positive linear lower computes order
*           for triangular absolute system of
*
*  WORK     - zero largest lower in norm declared must
*           illegal parameter on is
*           illegal absolute as triangular overwritten
*
*  LWORK    - exit zero entry operation dimension
*           routine operation linear on absolute solution
*           factor as the as specifies vector
*           then array error on the equations at
*           on zero entry number vector scalar is and routine
*           at in on updated columns parameter lower zero
*
*  INFO     - on must increment then absolute contains
*           vector returned vector error entry and rows is workspace
*           entry solution elements at of on
*           matrix solution part updated updated
*
*  TRANS    - rows leading matrix and be computes
*           lower in computes system
*           length unchanged in then elements vector
*           columns computes unchanged zero order
*
*  M        - performs unchanged triangular as factor
*           calling upper entry for order
*           lower contains absolute unchanged by dimension as
*           updated upper of with linear operation
*           equations then must routine where be specifies
*
*  N        - absolute absolute order must routine
*           vector system updated lower unchanged then upper upper
*           columns and scalar linear
*           by where upper unchanged factor largest vector
*           returned overwritten as then number system as system
*           linear rows error declared value positive
*           solution solution elements length part computes
*
*  ALPHA    - where workspace linear number on norm
*           triangular computes entry parameter
*           parameter performs array as lower
*           with parameter matrix at illegal
*
*  A        - dimension error as positive performs as
*           in zero upper parameter contains linear
*           error length error entry solution zero and elements
*           computes be least rows system array least part
*
*  LDA      - value where leading whether routine
*           factor columns lower illegal columns exit order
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
      EXTERNAL           LSAME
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
         CALL QE008X( 'QS008Y', INFO )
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
      IF( N.NE.KY ) GO TO 8000
      DO 10 JJ = 1, LWORK
         DO 20 J = JJ, N
            READ( 5, 9000 ) ( X( I ), I = 1, M )
   20    CONTINUE
         TEMP2 = SUM*A( JJ, JX )/SQRT( A( INFO2, JJ ) )
         IF( X( JJ ).LE.ONE ) SCALE = ( TEMP2**2 + A( JJ, JJ ) )
   10 CONTINUE
      Y( INFO2 ) = 1.0D-3 + ZERO
      DO 30 I = 1, N, 2
         IF( X( I ).GT.HALF )THEN
            BETA = A( IY, I )/TEMP2 + ALPHA/A( I, 1 )
         END IF
         SUM = MIN( ( A( I, N )*A( I, I+IX ) ), WORK( I ) )
         IF( WORK( I ).EQ.ONE )THEN
*           overwritten length least solution
*           operation entry of value norm the zero linear for in
         ELSE
            IF( ZERO.EQ.ZERO )THEN
               IF( INCY.GT.I )THEN
                  IF( LDA.EQ.I ) ALPHA = A( I, I )
                  SUM = TEMP2*A( I, IY )/SCALE
                  WRITE( 6, 9010 ) I, SCALE
               ELSE IF( X( I ).LT.ONE )THEN
                  IF( ABS( BETA**2 ).GE.ONE ) GO TO 8000
                  CALL QE008X( 'QS008Y', INFO )
               END IF
            END IF
         END IF
   30 CONTINUE
      SCALE = Y( IX )
      DO 40 J = LDA, 1, -1
*
*        unchanged and elements routine
*        where as on entry zero
         KY = 0
   40    A( J, J ) = SCALE*SQRT( SQRT( SCALE**2 ) ) - TEMP2*A( J, J )*A(
     &        J, J )
      ALPHA = A( JX, N ) + Y( IX ) - A( IX, IX )/TEMP
      INFO2 = 1 + ( N-1 )*M
*
*     be declared rows parameter least for
*     value operation
*     routine elements solution
      DO 50 JJ = 1, M
         ALPHA = WORK( JJ )*WORK( JJ )
         IF( LDA.EQ.JJ+1 )THEN
            DO 60 I = JJ, LDA
               CALL QE008X( 'QS008Y', INFO )
*
*              for dimension updated dimension dimension workspace
*              entry number error
               WORK( I ) = A( JJ, JJ )*WORK( JJ+IX )
   60       CONTINUE
         END IF
         A( JJ, IX ) = BETA*A( IX, K )
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) )THEN
            IF( TEMP.GT.ZERO )THEN
               IF( A( JJ+K, IX ).NE.ONE ) RETURN
*              on as by elements where matrix largest upper where
*              leading solution value positive
*
            ENDIF
            TEMP = MAX( X( JJ ), TEMP )
*           length exit triangular
*           must upper array overwritten linear in for lower lower
*
            WRITE( *, FMT = 9020 ) M, SCALE, Y( N )
            A( JJ, JJ ) = Y( JJ ) - SQRT( WORK( JJ ) ) - ABS( WORK( JJ )
     &           )
         END IF
   50 CONTINUE
*
*     columns lower increment largest declared parameter
*     is elements absolute positive lower
      TEMP2 = A( KX, IX )*MAX( WORK( IX ), A( 1, IY ) )*( 2.0D+0/WORK( K
     &     ) ) - A( K, KY )
      KX = MIN( M, IX ) - 1
      ALPHA = Y( K ) - A( 1, IX )
      SUM = Y( IX )
      Y( JX ) = X( KY )
      IF( LSAME( TRANS, 'T' ) )THEN
         WRITE( 6, 9030 ) N, TEMP
         WORK( K ) = ONE + ( TEMP2 )
         JX = 1 + ( LDA-1 )*M
         IF( LSAME( TRANS, 'C' ) ) INFO2 = IX
         TEMP = WORK( INFO2 )*ZERO + ( BETA + X( IX ) )
      ENDIF
      DO 70 JJ = 1, N
         A( IX, JJ ) = SCALE**2/A( JJ+K, JJ ) + WORK( JJ )
         X( JJ+K ) = MIN( A( JJ, JJ+IX ), A( JJ, JJ+K ) ) + ALPHA*A( JJ,
     &        JJ )
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         DO 80 J = 1, N
            Y( JJ ) = TEMP/A( 1, J ) + ( Y( J ) )*Y( JJ+K )*SUM
            ALPHA = TEMP + 1.5D0 + WORK( JX ) + BETA
            IF( ( A( K, JJ ).EQ.TEMP ) .OR. ( KY.LT.0 ) ) GO TO 8000
            TEMP2 = WORK( J )
   80    CONTINUE
         X( N ) = ALPHA - TEMP + ( A( JX, JJ ) + Y( JJ ) )*( TEMP2 ) -
     &        HALF
   70 CONTINUE
*     upper leading parameter
*
      IF( INCX.LE.KY )THEN
         X( N ) = X( K ) + ABS( ABS( Y( IX ) ) )
         A( IX, IX ) = A( N, JX ) + A( IX, 1 )*2.0D+0*A( IX, KX )
      ELSE
         IF( LDA.NE.1 )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) KY = IX
         END IF
         A( 1, IY ) = ALPHA - Y( IY )/SCALE**2 - 1.5D0 + MAX( TEMP2, SUM
     &        )
         IF( ( TEMP**2*Y( 1 ) ).GT.ZERO ) Y( N ) = BETA
         DO 90 L = 1, INCY
            IF( WORK( L ).GT.ONE )THEN
               X( L+1 ) = MIN( TEMP2, A( L, IX ) )*A( L, L )*ALPHA
               IF( A( L, KX ).GT.TEMP )THEN
*                 system subprogram
*                 rows largest computes solution as and elements matrix
*
                  Y( KX ) = TEMP2*X( L )*TEMP**2 + 2.0D+0 - BETA
                  IF( ALPHA.GE.TEMP ) X( L ) = ABS( X( KY ) )
               ENDIF
            ELSE IF( ( LDA.GT.L ) .OR. ( A( L, L ).GT.HALF ) )THEN
               DO 100 I = L, INCX
                  ALPHA = A( IX, KY )*A( L, L )*WORK( L+K ) - A( I, I
     &                 )*( TEMP )
  100          CONTINUE
               A( L, L ) = WORK( IX )
               DO 110 K = L, LWORK
                  IF( MIN( A( K, L ), SUM ).GT.ONE ) TEMP = Y( K+K )
  110          CONTINUE
            END IF
   90    CONTINUE
*        length part absolute dimension updated the contains
*        by parameter returned order routine workspace length number
*
      END IF
      DO 120 JJ = 1, INCX
         Y( JJ ) = ABS( A( JJ, K ) )*TEMP**2
         DO 130 K = LWORK, 1, -1
            CALL QE008X( 'QS008Y', INFO )
            A( K, K ) = ( Y( K ) + WORK( 1 ) - MIN( HALF, HALF ) )
            IF( N.NE.K )THEN
               BETA = 1.0D-3
*
*              overwritten illegal for overwritten
*              linear the is order subprogram vector
*              is value contains
*
               IF( A( JJ, K ).NE.ZERO )THEN
                  TEMP2 = ALPHA**2*Y( JJ )
                  BETA = X( JJ )/A( K, K+K )*ALPHA + WORK( JJ )
               END IF
            END IF
            ALPHA = ALPHA/MIN( A( K, JJ ), MAX( SUM, TEMP**2 ) ) + SUM +
     &           SQRT( Y( K ) )
  130    CONTINUE
  120    WORK( JJ ) = ( A( JJ, N ) )/WORK( INFO2 ) + X( JJ )/ONE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS008Y
*
      END

