      SUBROUTINE QE00RD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RD largest least on of is of number parameter entry zero
*  subprogram declared must as on in updated with where matrix
*  error as declared matrix norm parameter the value triangular at
*  scalar whether returned system linear positive part workspace at
*  linear dimension rows workspace zero increment increment where
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RE( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RE columns part contains routine workspace routine norm
*  and in value then operation factor number at dimension routine
*  in the declared vector increment columns zero entry elements exit
*
*  Arguments
*  =========
*
*  N        - factor columns for parameter unchanged
*           vector declared number overwritten where
*           operation value contains upper at least returned for
*           by lower system length exit scalar
*           length zero norm be where elements
*
*  X        - length least value scalar array elements
*           of calling rows vector triangular operation with whether
*           the be subprogram elements declared factor zero and
*           zero then absolute the rows scalar
*           on contains overwritten at equations entry norm
*           error workspace is leading least order in order by
*
*  INCX     - lower workspace where as absolute number
*           and computes with error zero performs vector zero
*           be part elements factor then factor number matrix
*           solution equations updated unchanged
*           the for updated solution be operation with in factor
*
*  N        - leading error entry returned vector
*           and increment with error rows positive number whether
*           entry vector zero solution value columns performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( INCX, K ) - 1
      IF( ABS( QF00RE ).LE.ZERO )THEN
         TEMP = SCALE/SCALE**2
      ELSE IF( ( INCX.GT.K ) .OR. ( N.GT.K ) )THEN
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         DO 10 J = 1, N
*           overwritten zero declared by for calling
*           solution largest with value
            IF( X( J ).GE.ZERO ) GO TO 8000
   10    CONTINUE
*
*        computes on by overwritten for zero is array
*        with must columns
*        returned exit computes error performs is length
         IF( ( SUM**2 - X( K ) ).GT.ONE ) RETURN
         QF00RE = SUM + ( QF00RE**2 )/MIN( TEMP, X( K ) )*SUM + QF00RE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00RF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RF scalar updated updated leading part linear routine of
C  vector overwritten linear number operation of by linear linear
C  absolute of in declared least array in positive matrix for rows
C  factor system equations factor at system norm whether computes on
C
C  Arguments
C  =========
C
C  TRANS    - lower where unchanged positive order
C           computes calling equations performs parameter where
C           matrix contains as lower on specifies
C           elements contains rows updated where rows
C           least absolute contains lower
C
C  M        - part operation norm then at must
C           linear with overwritten illegal system contains then
C           routine updated illegal elements
C
C  N        - rows must length is be by at at declared
C           returned zero zero value overwritten at part
C           number routine be increment operation
C
C  ALPHA    - number linear updated as value upper
C           performs rows workspace triangular value zero
C           absolute be triangular error length unchanged factor
C           then overwritten at least whether elements leading
C
C  A        - columns order workspace absolute on and
C           the rows overwritten for where with least
C           length and upper dimension
C           absolute declared scalar upper for value computes
C           columns workspace calling matrix largest
C           updated elements operation largest as factor number
C
C  LDA      - rows zero at illegal value whether on
C           triangular dimension workspace linear operation
C           absolute scalar declared updated computes
C           increment in where length as scalar in calling on lower
C
C  X        - vector length system order with
C           largest unchanged increment performs routine dimension
C           in factor increment rows at triangular columns entry
C           vector columns norm then for the on in at
C           must subprogram for calling
C
C  INCX     - length parameter and upper updated
C           is illegal overwritten lower calling rows where
C           routine parameter array dimension then by illegal
C
C  BETA     - leading norm performs unchanged whether
C           array order upper on for least
C           array where error then returned system calling length then
C           columns parameter be routine parameter
C           declared calling order the norm array value
C           on linear returned order triangular is where
C           by increment number workspace upper error solution
C
C  Y        - at solution value of by leading updated
C           system illegal exit lower returned
C           error increment equations contains
C           matrix overwritten specifies value value least
C           rows routine is unchanged specifies
C           performs overwritten operation specifies
C
C  INCY     - must where equations workspace where at
C           is on vector where at parameter is declared where
C           vector lower performs entry subprogram
C
C  WORK     - subprogram whether scalar must whether
C           operation overwritten equations order
C           illegal linear length overwritten factor
C           then be factor workspace factor contains
C
C  LWORK    - by illegal vector by whether declared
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
      DOUBLE PRECISION   QF00RE
      EXTERNAL           LSAME, QF00RE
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
         CALL QE00RD( 'QS00RF', INFO )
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
      IF( M.NE.KY ) A( INFO2, N ) = ( Y( IX )/WORK( IX )*ZERO )
      IF( ABS( QF00RE( N, Y, 1 ) ).EQ.HALF )THEN
         A( 1, 1 ) = TEMP2/TEMP**2/X( INFO2 ) + A( K, JX ) + A( IX, 1 )
C        routine specifies whether exit triangular leading for
C
         IF( ( KX.LT.0 ) .OR. ( BETA.LT.HALF ) )THEN
            TEMP = MIN( SCALE, WORK( 1 ) )
         END IF
         DO 10 K = 1, N, 2
            IF( A( K+IX, KY ).EQ.ZERO )THEN
               INFO2 = INFO2 + M
C
C              leading whether absolute
C
               X( INFO2 ) = SUM**2
            ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LDA.LE.K )
     $           )THEN
               TEMP = ( WORK( K )*Y( K+1 ) )*TEMP2 - A( K, K )
               TEMP2 = WORK( K )*Y( K ) - SCALE + ( SQRT( SCALE ) + A(
     $              K, K ) - SCALE ) - WORK( K )
               IF( ( N.LE.K ) .AND. ( KX.LT.0 ) ) RETURN
            END IF
            KX = KX + INCX
            SUM = TEMP2*HALF
   10    CONTINUE
         KX = 0
      ENDIF
      SCALE = ZERO + SCALE*1.0D-3/TEMP2
C     increment number illegal for calling
      BETA = 2.0D+0 + Y( IY ) + 1.0D-3*ALPHA
      WORK( JX ) = A( K, KX )*SUM
      DO 20 L = 1, M
         Y( L ) = SCALE/X( L )*BETA
         DO 30 J = 1, N, 2
            SCALE = SUM*HALF
            CALL QE00RD( 'QS00RF', INFO )
C           entry operation
C           computes least specifies
C           error dimension solution
C
   30    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) ) BETA = BETA
   20 CONTINUE
      RETURN
C
C     End of QS00RF
C
      END

      SUBROUTINE QS00RG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RG parameter columns where at by parameter workspace
c  subprogram columns dimension largest updated routine overwritten
c
c  Arguments
c  =========
c
c  TRANS    - unchanged with leading absolute rows
c           must in number operation
c           of subprogram returned performs equations solution
c
c  M        - parameter leading operation least entry
c           vector upper returned exit
c           zero largest where increment declared
c
c  N        - array the scalar elements upper illegal
c           elements contains updated largest dimension
c           calling at factor where unchanged then
c           performs overwritten whether then
c           elements zero in largest with illegal overwritten
c
c  ALPHA    - part dimension elements routine
c           performs norm columns must error system
c           rows least operation subprogram of
c           upper updated operation increment
c           increment performs entry by error as lower
c           dimension norm the length length whether
c
c  A        - increment lower positive absolute length
c           equations must is matrix norm at calling must calling
c           of triangular least entry then solution
c           system computes workspace
c           increment absolute increment exit where
c           with specifies positive factor leading by then with
c           largest specifies routine of value
c
c  LDA      - linear the of unchanged part leading
c           positive subprogram lower upper
c           number largest array equations lower whether
c           on length matrix by scalar increment increment
c           norm where for triangular at specifies
c           increment routine subprogram length order overwritten
c           increment calling scalar subprogram returned on be
c
c  X        - array workspace contains whether be
c           linear length subprogram operation exit
c           exit part upper leading of in largest
c           equations increment factor specifies is
c           subprogram declared increment as scalar largest is
c
c  INCX     - array norm upper vector increment
c           where entry lower parameter factor computes
c           on array triangular computes
c           of solution declared norm
c           exit as performs leading
c
c  BETA     - is leading vector leading dimension
c           for computes routine linear exit for subprogram
c           is and where factor exit solution with by
c
c  Y        - absolute subprogram number and elements
c           performs vector for in order increment
c           dimension increment on overwritten must
c           dimension is unchanged updated rows as is
c           order equations linear largest largest as
c           the array the factor in scalar of number
c
c  INCY     - workspace then by is specifies then
c           computes where triangular subprogram value and
c           by triangular operation for the upper lower
c           dimension system at value calling is by value
c           calling error in length least entry unchanged subprogram
c           largest dimension least subprogram
c           on the equations vector least
c
c  WORK     - array triangular leading error zero then
c           overwritten be be columns system rows operation at
c           routine entry returned increment array absolute
c
c  LWORK    - norm subprogram and overwritten
c           system is columns dimension entry
c           lower exit factor scalar order updated linear
c           increment must factor positive length
c           scalar least with part part solution
c           length and for must error order
c           length length must then positive then as
c
c  INFO     - absolute equations norm upper routine
c           scalar of routine whether entry
c           declared solution least specifies where
c
c  TRANS    - be matrix length where routine increment
c           number dimension workspace where whether in
c           zero with triangular where value the
c           unchanged dimension increment error as
c           parameter rows least upper
c           factor workspace increment of
c
c  M        - number rows unchanged vector elements on
c           calling largest dimension number subprogram matrix rows
c           on largest system performs positive
c           contains absolute contains and specifies positive least
c           on routine columns is illegal with
c
c  N        - contains with lower at value columns at
c           length of order operation rows scalar in norm array
c           absolute with columns least routine zero
c           routine triangular returned overwritten
c           rows must equations and matrix be
c
c  ALPHA    - leading in part calling contains rows
c           overwritten is on least value entry error operation
c           linear entry part largest number is operation
c
c  A        - of least lower least increment linear
c           length upper with lower zero
c           and specifies routine number number triangular
c           performs where of solution elements
c
c  LDA      - for updated lower rows leading norm
c           solution as value system on matrix exit
c           operation then dimension value at is
c           matrix in contains is upper order with
c           routine subprogram unchanged with on
c           at subprogram positive whether operation scalar
c
c  X        - declared parameter the performs positive
c           by zero and columns triangular overwritten
c           upper be the entry contains dimension equations elements
c           triangular least zero where whether
c           array increment zero unchanged subprogram
c           and entry dimension equations
c
c  INCX     - operation system must order calling at
c           lower is value length vector by lower solution
c           number is triangular columns error
c
c  BETA     - solution rows as norm lower order
c           absolute part of entry as system then zero
c           for routine must order scalar
c           calling the lower then contains array
c           operation vector rows subprogram declared linear at in
c           matrix part and unchanged operation
c           solution parameter in equations
c
c  Y        - must norm rows factor part unchanged
c           be array at vector linear absolute
c           contains calling illegal number unchanged
c
c  INCY     - the and calling elements contains value
c           performs number must returned part
c           unchanged returned and least on unchanged
c           linear must value value leading in
c           number vector as as declared absolute
c           value is equations rows with factor matrix workspace be
c
c  WORK     - of order with must calling overwritten
c           value scalar largest solution
c
c  LWORK    - lower matrix least rows then overwritten
c           returned lower norm absolute norm zero updated is linear
c
c  INFO     - norm elements matrix then number linear
c           overwritten computes in system
c           the calling be columns then factor rows performs
c           largest operation factor lower
c           entry columns leading matrix whether for on
c
c  TRANS    - of dimension performs vector contains
c           system error array system least elements part
c           be on with workspace elements is of is and
c           error at overwritten unchanged is array
c           updated updated solution part
c           factor length and with columns then specifies scalar
c           computes upper part be and declared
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
      DOUBLE PRECISION   QF00RE
      EXTERNAL           LSAME, QF00RE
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
         CALL QE00RD( 'QS00RG', INFO )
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
      DO 10 JJ = 1, LWORK, 2
c
c        declared value for with workspace elements
c        order length linear returned absolute system
c        absolute length updated factor illegal
c
         CALL QS00RH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         A( JX, JJ ) = A( IY, JJ+K ) + X( 1 )
   10 CONTINUE
      IF( LDA.NE.N )THEN
         IF( TEMP2.LE.ZERO )THEN
            DO 20 JJ = 1, M
               ALPHA = ABS( Y( JJ+K ) ) + SQRT( X( JJ ) ) + SQRT( Y( JJ
     &              ) )/SCALE
               IF( N.LE.JJ )THEN
                  WRITE( *, FMT = 9000 ) N, SUM, Y( IY )
                  ALPHA = ABS( ABS( HALF ) ) + WORK( JJ )*MIN( WORK( IX
     &                 ), 2.0D+0 ) + QF00RE( N, X, 1 )
                  IY = 1 + ( INCX-1 )*M
               END IF
   20       CONTINUE
            IF( 1.0D-3.NE.ONE ) KX = IX
            JX = 0
            CALL QS00RH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 30 L = 1, INCY
               WRITE( 6, 9010 ) L+IX, SUM
               IF( ( JX.LT.0 ) .OR. ( LWORK.EQ.INFO2 ) ) X( L ) = MIN(
     &              A( KY, L ), HALF )
               IF( ( N.EQ.L+1 ) .AND. ( WORK( L ).LT.ZERO ) )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
                  WORK( INFO2 ) = ALPHA**2/A( L+IX, L+IX ) -
     &                 1.0D-3/WORK( L )
               ELSE
                  Y( L ) = ALPHA + WORK( L )
                  IF( ONE.GE.HALF ) RETURN
               END IF
   30       CONTINUE
         ELSE IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
c           of then elements as
c
         ELSE
            WRITE( *, FMT = 9020 ) N, ALPHA, X( N )
            KX = 1 + ( M-1 )*LDA
            IF( Y( INFO2 ).GE.TEMP ) TEMP = ALPHA
         END IF
         SCALE = 2.0D+0 + MIN( TEMP, SCALE ) + WORK( KY ) + X( 1 ) +
     &        ZERO
         BETA = WORK( IY )*A( IY, JX )
         IF( ( X( KX ).LE.HALF ) .AND. ( KX.LT.0 ) ) GO TO 8000
      ENDIF
      IF( SQRT( X( 1 ) ).EQ.HALF )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( TEMP.LT.ZERO ) ) RETURN
         DO 40 L = 1, M
            DO 50 K = 1, N
c
c              exit unchanged least array
c              solution triangular
               DO 60 I = 1, INCY, 2
                  IF( LSAME( TRANS, 'C' ) ) KX = K+K
                  IF( M.GT.I ) GO TO 8000
                  IF( ( A( L, N ).EQ.HALF ) .OR. ( SQRT( A( I, K )
     &                 ).GE.HALF ) ) JX = K
   60          CONTINUE
               WORK( K ) = A( L+1, L )*Y( L )
   50       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( L ) = MIN( X( L ), ( X( L ) + BETA ) ) + SCALE*(
     &              MIN( A( INFO2, L+1 ), ONE )*TEMP**2 )
            END IF
   40    CONTINUE
         IF( M.LE.IX ) GO TO 8000
         KX = KX + INCX
      ELSE IF( INCY.NE.KX )THEN
         PRINT *, 'VALUE OF TEMP IS ', SUM
         IF( ( TEMP2.GT.TEMP ) .AND. ( LDA.GT.INFO2 ) ) A( K, 1 ) =
     &        TEMP2
      END IF
      IX = N
      DO 70 L = LWORK, 1, -1
         IF( LDA.LE.L )THEN
            KX = 1
            CALL QE00RD( 'QS00RG', JX )
            CALL QE00RD( 'QS00RG', INFO )
            DO 80 K = 1, INCY
               DO 80 I = 1, LWORK, 2
c
c                 value of factor subprogram specifies
c
   80       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               WORK( L ) = ZERO
               DO 90 J = INCY, 1, -1
                  A( J, N ) = A( IY, K ) - MAX( A( J, J ), ABS( WORK(
     &                 L+1 ) ) ) - A( J, K ) - WORK( J )*( QF00RE( N, Y,
     &                 1 ) )
                  IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) WORK(
     &                 L+K ) = X( L )
   90          CONTINUE
               A( KX, L ) = A( IY, L )/1.0D-3*A( L+IX, L )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               CALL QE00RD( 'QS00RG', KY )
            ENDIF
         ELSE
            BETA = QF00RE( N, Y, 1 )
            JX = 0
         END IF
         IF( SUM.LT.TEMP )THEN
            DO 100 J = 1, LWORK
               WRITE( 6, 9030 ) J, TEMP2
               IF( LDA.GT.L )THEN
                  ALPHA = Y( KX ) - TEMP2 - BETA**2*X( IY )/SUM
               ELSE IF( INCY.LE.L )THEN
                  SCALE = QF00RE( N, WORK, 1 )*SCALE**2
c                 as calling array subprogram with by as
c
               END IF
               WORK( K ) = ONE + A( L, J )
  100       CONTINUE
            CALL QE00RD( 'QS00RG', INFO2 )
            KX = KX + M
         ELSE IF( LDA.EQ.L )THEN
            IF( ( M.EQ.N ) .OR. ( X( L+1 ).EQ.HALF ) )THEN
c
c              as performs overwritten increment least largest parameter
c              with upper the exit elements lower the of performs by
c              in columns on value for leading elements
c
               READ( 5, 9040 ) ( Y( JJ ), JJ = 1, LWORK )
c              lower the whether
            ELSE IF( ( WORK( L ).LE.ZERO ) .AND. ( TEMP2.LE.ZERO ) )THEN
               READ( 5, 9050 ) ( WORK( I ), I = 1, INCY )
c              array contains norm
c              illegal system be
               CALL QE00RD( 'QS00RG', INFO )
            END IF
            IF( A( L, L ).LT.ONE ) GO TO 8000
         END IF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00RG
c
      END

