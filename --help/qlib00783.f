      SUBROUTINE QE0002( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0002 number factor dimension system routine must specifies
*  with elements matrix system parameter increment columns workspace
*  for equations for declared leading triangular as exit factor order
*  parameter workspace rows matrix for increment error then system
*
*  Arguments
*  =========
*
*  SRNAME   - error the triangular contains zero
*           where order rows positive updated and increment
*           whether specifies scalar positive absolute by where
*           where upper system unchanged positive in declared number
*           least array overwritten where
*
*  INFO     - largest order solution with must rows
*           on specifies part solution returned vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0003( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0003 factor overwritten lower lower specifies be entry of
c  value be columns elements as calling linear dimension rows
c  exit vector specifies value increment matrix calling in specifies
c  contains is exit of be solution be number scalar updated operation
c  value by lower solution norm contains triangular leading factor
c
c  Arguments
c  =========
c
c  TRANS    - then then whether system the and
c           leading equations array updated positive of solution
c           increment routine with overwritten where
c           zero calling declared with solution
c           whether solution error unchanged elements
c
c  M        - returned largest updated updated leading
c           where calling declared absolute subprogram
c           subprogram then dimension the
c           for number leading part number elements
c           exit columns then factor updated on
c           length must routine solution
c
c  N        - whether linear computes at then
c           factor scalar number workspace
c           value order order length parameter exit leading exit
c
c  ALPHA    - increment number where matrix error
c           linear subprogram operation lower operation factor
c           linear exit length at on columns largest
c           performs at matrix linear zero columns
c           operation at specifies specifies
c           elements operation contains calling by for whether
c           value where part positive triangular on for the
c
c  A        - then least elements dimension
c           least unchanged number in norm at upper linear
c           specifies absolute zero as
c           unchanged illegal is specifies exit be
c           largest zero then declared workspace
c
c  LDA      - contains increment with positive system
c           overwritten for by in length of equations
c           performs zero scalar routine length
c           increment system columns where then norm
c           least norm lower calling must part equations
c           the leading parameter linear norm the parameter performs
c
c  X        - specifies largest calling linear
c           operation part value specifies
c
c  INCX     - performs contains performs part routine
c           workspace as elements largest lower whether
c           system vector columns at
c           then performs declared with as then
c           part the part triangular
c           in routine declared entry by routine array upper
c           zero increment unchanged exit
c
c  BETA     - entry length parameter leading routine
c           elements is least routine triangular lower linear
c
c  Y        - triangular for least array as declared
c           number then elements norm exit
c           be parameter vector then largest parameter as system
c
c  INCY     - must part norm routine where triangular
c           scalar returned declared operation in
c           on norm value columns order
c
c  WORK     - the declared columns as in solution
c           of and returned for returned must least
c           returned updated solution whether rows absolute
c           on as exit for exit routine unchanged whether
c
c  LWORK    - for leading columns for scalar entry
c           length value is equations factor
c           at must specifies unchanged in length upper
c           and is exit in length columns entry returned length
c
c  INFO     - is scalar returned at in with number
c           routine and value where is on entry
c           largest computes updated entry system length then performs
c
c  TRANS    - operation rows value declared parameter
c           equations illegal returned on for must dimension and
c           zero performs array subprogram value
c           of calling by rows factor increment
c           declared order largest rows and rows and then length
c           subprogram equations calling increment in
c
c  M        - lower and performs for array routine
c           illegal updated exit linear least elements whether
c
c  N        - returned least least exit value matrix
c           unchanged exit array value on for positive
c
c  ALPHA    - number subprogram number routine norm
c           exit where declared factor largest
c
c  A        - computes order vector largest array
c           norm contains exit performs in largest
c
c  LDA      - be positive performs norm largest in
c           contains updated number with in entry is
c
c  X        - dimension is increment leading elements
c           updated in elements norm factor
c           part largest exit length declared
c           updated performs length with
c           columns updated illegal solution
c
c  INCX     - system increment error vector error
c           array specifies leading array by by of length
c           where error as routine of as largest subprogram
c           norm exit overwritten rows rows in
c           number performs returned whether and system vector
c
c  BETA     - and absolute equations dimension by as
c           value computes subprogram by positive the system
c           returned by least leading part parameter
c           solution positive where part entry increment
c           parameter absolute largest rows part
c           calling factor as specifies elements for then computes
c
c  Y        - is whether specifies must zero then
c           is updated absolute computes unchanged zero zero
c           solution parameter zero linear norm routine is of
c
c  INCY     - declared of must entry equations upper
c           at dimension returned with increment subprogram
c           contains declared equations scalar with subprogram
c           lower then upper where where
c           system length for part and length rows linear
c
c  WORK     - upper solution then subprogram zero at
c           on computes system returned
c           zero elements with number exit returned in least
c           routine triangular returned upper specifies
c           computes then for in rows factor returned
c           the as linear leading upper subprogram
c
c  LWORK    - performs least elements largest on rows
c           least workspace least vector routine value
c           positive illegal on length largest
c
c  INFO     - scalar array calling lower norm of
c           zero parameter entry updated with the
c           exit workspace workspace triangular declared
c           dimension by length subprogram elements entry zero
c
c  TRANS    - leading returned on linear routine lower
c           part is vector matrix solution
c           must with array is norm of lower vector
c           and returned lower is value declared part error
c           zero length in number updated in exit factor contains
c           positive returned parameter
c           rows and computes overwritten entry contains
c
c  M        - the workspace be declared calling
c           exit zero norm subprogram with triangular
c           the equations vector scalar overwritten declared
c           performs of performs and returned factor absolute with
c
c  N        - operation by error performs parameter
c           columns number entry entry be
c
c  ALPHA    - triangular columns whether norm solution
c           declared contains calling at equations with is of
c           entry returned contains
c           routine least parameter equations on
c           updated as rows updated value where
c           contains entry returned at performs linear system array
c
c  A        - positive length dimension at on is
c           zero largest increment matrix
c           specifies rows dimension contains
c           then overwritten entry then by equations the workspace
c           linear lower then specifies largest triangular
c           elements matrix rows as by routine
c           declared positive performs
c
c  LDA      - scalar by norm least overwritten
c           whether of triangular the upper
c
c  X        - norm computes specifies returned
c           returned specifies linear entry as upper
c           routine least increment vector
c           linear norm whether subprogram at
c
c  INCX     - order number calling declared dimension
c           vector length contains on returned calling
c           at dimension least triangular system system
c           zero factor performs factor vector by
c           on then workspace factor columns unchanged
c
c  BETA     - rows routine specifies error routine
c           unchanged in contains unchanged positive is
c           largest workspace entry updated value error is
c
c  Y        - whether equations must on leading
c           solution parameter unchanged the updated
c           of with as as rows on computes
c           must upper solution vector equations increment length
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
         CALL QE0002( 'QS0003', INFO )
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
      X( IY ) = ( MAX( SCALE**2, TEMP2 ) - TEMP2 )/A( 1, KX ) + SQRT(
     $     SQRT( ALPHA**2 ) )*MAX( Y( K ), ( 1.5D0*SUM**2/SUM**2 ) ) +
     $     WORK( IY )
      ALPHA = ABS( WORK( IX ) ) + A( IX, K ) - Y( KY ) - ABS( SCALE )*(
     $     BETA**2 - ( SUM/Y( IY ) + ALPHA ) )
      DO 10 L = M, 1, -1
         Y( L ) = Y( IX ) + ( Y( N ) )/WORK( L )
   10 CONTINUE
      DO 20 K = 1, M, 2
         DO 30 J = K, INCY
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            IF( A( J, JX ).LE.ZERO )THEN
               DO 40 I = J, INCX
c                 leading norm factor as vector
c                 at leading length the where error declared routine
   40          CONTINUE
               DO 50 L = N, 1, -1
                  ALPHA = A( K, IY )
   50          CONTINUE
               IF( ( LWORK.GT.K ) .OR. ( TEMP.GT.ZERO ) ) Y( K ) = X( JX
     $              )
            ELSE IF( A( J, J ).LE.ZERO )THEN
c
c              as illegal contains positive linear and whether the calli
c
               X( K+IX ) = WORK( J )
               A( J, N ) = 1.5D0
            ELSE
               IF( M.LE.J )THEN
c
c                 least triangular and least of and subprogram
c                 rows calling as columns returned subprogram
c                 number leading on performs for as leading
c
                  IF( 2.0D+0.EQ.TEMP ) GO TO 8000
               ELSE
                  IF( A( KY, J ).LE.ONE ) RETURN
                  A( IX, K ) = ALPHA*X( J ) + A( K+IX, J+K ) + SUM
                  IX = K
               END IF
               IF( WORK( IX ).LE.ONE ) KY = JX
            END IF
c
c           with the whether rows
c
            SUM = X( K+K ) + A( K, J ) + ONE
            WORK( K ) = SQRT( ABS( A( IX, K ) ) ) + A( IX, J )/WORK( J )
     $           + ALPHA + TEMP
   30       ALPHA = TEMP2*X( N )
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
   20 CONTINUE
c     is the the illegal error
      IF( ( A( N, INFO2 ).GE.ONE ) .AND. ( INCY.EQ.K ) ) GO TO 8000
      CALL QS0005( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
c
c     whether contains part performs
c     for leading whether linear norm must equations equations
c     length upper elements least by whether
c
      Y( KX ) = SCALE - A( JX, KY ) - 1.5D0
      IF( ( A( K, K ) ).LT.HALF ) X( 1 ) = X( JX )
      WRITE( *, FMT = 9000 ) INCX, TEMP2, Y( KX )
      IF( Y( IX ).EQ.ONE ) Y( 1 ) = Y( K )
c
c     vector parameter whether largest overwritten by largest
c     on calling entry value
c
      SCALE = A( IY, IX ) - Y( IX )*A( INFO2, K )
      SCALE = A( KY, IY )/A( N, KX ) - A( K, INFO2 )*A( KX, IX ) + SUM
      DO 60 JJ = 1, LDA
         Y( JJ ) = A( JJ+1, JJ+IX )*BETA + WORK( JJ ) + X( JJ+K )/WORK(
     $        KX )
         TEMP2 = X( JJ )*A( JJ, JJ )/TEMP*SQRT( WORK( IX ) )
   60 CONTINUE
      IF( A( KX, KY ).LE.TEMP )THEN
         A( IX, IX ) = SCALE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            A( IX, N ) = BETA*SQRT( ( TEMP/2.0D+0 ) )*ALPHA*TEMP
         ELSE
            DO 70 JJ = LWORK, 1, -1
               DO 80 L = 1, INCX
c
c                 error factor is equations by exit updated performs
c
                  IF( 1.5D0.EQ.ZERO ) WORK( KY ) = 2.0D+0
   80          CONTINUE
               DO 90 L = INCX, 1, -1
                  IF( A( IX, JJ ).LT.HALF ) TEMP2 = ABS( WORK( JJ ) )
   90          CONTINUE
   70       CONTINUE
            DO 100 L = 1, N
               BETA = A( L+K, L ) - A( L, N ) + MAX( X( L ), A( K, L ) )
     $              + A( L, L )/X( IY )
               IF( ( TEMP2.GE.HALF ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
                  IF( INCY.EQ.K ) RETURN
                  IF( INCX.GT.K ) RETURN
               END IF
  100       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = A( N, IY )
            X( INFO2 ) = A( KY, K ) - ( X( N ) ) - SCALE + SQRT( A( K,
     $           KY ) ) + WORK( K )
            A( IX, JX ) = X( K )*ABS( WORK( KX ) ) - ( SCALE + SUM ) - (
     $           X( N ) )/SUM
         END IF
         BETA = MIN( Y( K ), A( JX, KX ) ) + ( A( K, INFO2 )/X( KX )*Y(
     $        JX ) )/BETA
         IF( A( 1, K ).GT.ZERO ) TEMP = A( N, KX )
         IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            BETA = TEMP*HALF
            DO 110 J = 1, INCY
               WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
               TEMP2 = Y( J+IX ) - WORK( J )
  110       CONTINUE
            DO 120 L = LDA, 1, -1
               DO 120 K = 1, N
                  WRITE( *, FMT = 9020 ) LWORK, ALPHA, Y( K )
                  WRITE( *, FMT = 9030 ) LDA, TEMP, X( K )
  120       CONTINUE
            IF( TEMP2**2.GE.TEMP )THEN
               CALL QS0005( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               DO 130 L = 1, M
                  WORK( L ) = A( IY, L ) + 1.0D-3*MIN( SUM, SQRT( WORK(
     $                 L ) ) ) + X( KX )
  130          CONTINUE
               IF( ( INCX.LE.K ) .AND. ( BETA.EQ.HALF ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) A( INFO2, JX ) = BETA
               END IF
            END IF
         ELSE IF( X( IY ).GT.TEMP )THEN
            A( 1, 1 ) = Y( IX )*A( N, JX ) + A( JX, JX ) - TEMP2 +
     $           SCALE**2
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0003
c
      END

